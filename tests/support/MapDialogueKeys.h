// The language texts the level map's dialogue says in its balloon: the
// greeting and the questions, and the words before and after each of the
// 80 levels.
#pragma once

#include <string>
#include <vector>

namespace test {

std::vector<std::string> MapDialogueKeys();

}  // namespace test

// Where the words of the main menu's help pages ("help_page_01.png" and
// "help_page_02.png") stand on their pictures: the help screen draws the
// story scene over the pages, and its fish keep clear of these.
#pragma once

#include <string>
#include <vector>

#include "tools/contentgen/content/TextRoom.h"

namespace contentgen {

// Per page, a box round each of its texts (the title, the introduction and
// each row's words), in the page's own pixels. False (with a message) when
// the pages' fonts cannot be made.
bool HelpPageWords(std::vector<std::vector<room::Box>>* pages, std::string* error);

}  // namespace contentgen

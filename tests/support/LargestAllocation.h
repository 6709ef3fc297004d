// The largest single heap block a piece of code allocates, watched through
// the sanitizers' allocation hooks: tests of hostile files use it to show
// that a forged size never reaches an allocation.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace test {

// Runs fn and gives the size of the largest block allocated meanwhile (0
// when none); nothing in builds without a sanitizer, which have no hooks.
std::optional<size_t> LargestAllocationDuring(const std::function<void()>& fn);

}  // namespace test

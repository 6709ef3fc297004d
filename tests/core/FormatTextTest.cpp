#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/FormatText.h"

namespace {

struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

std::string Apply(const Case& c) {
    // The formatter takes an initializer list; spell out the few arities used.
    const auto& a = c.args;
    switch (a.size()) {
        case 0: return FormatText(c.format);
        case 1: return FormatText(c.format, {a[0]});
        case 2: return FormatText(c.format, {a[0], a[1]});
        default: return FormatText(c.format, {a[0], a[1], a[2]});
    }
}

TEST(FormatText, FillsKnownFieldsAndShowsEverythingElseAsText) {
    const std::string name = "Ann";
    const Case cases[] = {
        {"Level %d", {7}, "Level 7"},
        {"%i points", {-42}, "-42 points"},
        {"Hello, %s!", {name}, "Hello, Ann!"},
        {"%02d:%02d", {3, 9}, "03:09"},
        {"%03d", {-5}, "-005"},
        {"%d", {INT_MIN}, "-2147483648"},
        {"100%% done", {}, "100% done"},
        {"%s scored %d", {"Bo", 120}, "Bo scored 120"},
        // Fields without a fitting argument stay as they are...
        {"Level %d", {}, "Level %d"},
        {"%s", {5}, "%s"},
        // ...and use up theirs, so later fields keep their own.
        {"%s then %d", {1, 2}, "%s then 2"},
        // Forms a printf would read (and misuse) are plain text.
        {"%x %n %p %5d %.1f %ls", {1}, "%x %n %p %5d %.1f %ls"},
        {"%", {1}, "%"},
        {"50%", {}, "50%"},
        {"%0", {1}, "%0"},
        {"%00d", {1}, "%00d"},
        // Code page 1251 bytes pass through untouched.
        {"\xD3\xF0\xEE\xE2\xE5\xED\xFC %d", {3}, "\xD3\xF0\xEE\xE2\xE5\xED\xFC 3"},
        {"%d", {1, 2, 3}, "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Apply(c), c.expected) << "format \"" << c.format << '"';
}

TEST(FormatText, NullTextArgumentIsEmpty) { EXPECT_EQ(FormatText("[%s]", {static_cast<const char*>(nullptr)}), "[]"); }

}  // namespace

// The map's typed code: the last six distinct keys, letters as their
// upper-case codes, compared without regard to case, answered once.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frontend/UnlockCode.h"

namespace {

// Feeds the keys one frame each (0 for a frame without a key) and gives the
// frames at which the code was answered, 1-based.
std::string Type(const std::vector<int>& keys) {
    std::memset(gUnlockKeys, 0, sizeof gUnlockKeys);
    std::string answered;
    for (size_t i = 0; i < keys.size(); ++i)
        if (RecordUnlockKey(keys[i])) answered += (answered.empty() ? "" : " ") + std::to_string(i + 1);
    return answered;
}

std::vector<int> Keys(const char* letters) {
    std::vector<int> keys;
    for (const char* p = letters; *p; ++p) keys.push_back(*p == '.' ? 0 : *p);
    return keys;
}

TEST(UnlockCode, OnATableOfTypings) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        const char* answered;
    };
    const Case cases[] = {
        {"typed", Keys("KELMOS"), "6"},
        {"after other keys", Keys("QWKELMOS"), "8"},
        {"frames without a key in between", Keys("K.E..LMOS"), "9"},
        {"a key repeated counts once", Keys("KEELLMOOS"), "9"},
        {"another key in the middle", Keys("KELXMOS"), ""},
        {"a mouse click in the middle", {'K', 'E', 'L', 1, 'M', 'O', 'S'}, ""},
        {"answered once, then again only when typed again", Keys("KELMOS...KELMOS"), "6 15"},
        {"five letters", Keys("ELMOS"), ""},
        // Without regard to case: the codes of the lower-case letters are
        // other keys (the numeric pad's), which count the same.
        {"lower-case codes", Keys("kelmos"), "6"},
    };
    for (const Case& c : cases) EXPECT_EQ(Type(c.keys), c.answered) << c.what;
}

TEST(UnlockCode, AMatchEmptiesTheRecordAndKeepsItsEnd) {
    Type(Keys("KELMO"));
    EXPECT_TRUE(RecordUnlockKey('S'));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(gUnlockKeys[i], 0) << i;
    EXPECT_FALSE(RecordUnlockKey(0)) << "the stored keys no longer match";
}

}  // namespace

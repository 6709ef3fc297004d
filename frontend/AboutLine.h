// One line of the credits roll.
#pragma once

#include <cstdint>

enum : uint8_t {
    ABOUT_HEADLINE = 0,  // a block's title, drawn in green with a wider gap above it
    ABOUT_LINE = 1,      // a name or a line of text under it
};

struct AboutLine {
    uint8_t kind;    // ABOUT_*
    char text[64];   // at most 63 characters, terminated
};

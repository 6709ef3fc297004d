// The credits the credits screen rolls up over the "about" scene (its music,
// "about", comes with the start-up's music): who made the game and the
// libraries, fonts and tools it is built with, with their licences.
#include <string>
#include <vector>

#include "tools/contentgen/content/Content.h"

namespace contentgen {

namespace {

struct Block {
    const char* headline;
    std::vector<const char*> lines;
};

// Every text at most 63 characters: the screen keeps no more of a line.
const Block kCredits[] = {
    {"Tavril", {"An aquarium puzzle adventure"}},
    {"Made by", {"The Tavril team", "Engine, game, pictures, music and sounds", "all made in code"}},
    {"Story", {"Tavril, the old crab, the moray eel", "and the octopus of the sunken ship"}},
    // Every library the game program links, the C and C++ runtimes too.
    {"The game uses",
     {"SDL2 - zlib licence", "OpenAL Soft - LGPL 2 or later", "libepoxy - MIT licence", "Xlib - MIT licence",
      "libpng - libpng licence", "libjpeg-turbo - IJG, BSD 3-clause and zlib licences",
      "libvorbisfile and libvorbis - BSD 3-clause licence", "libogg - BSD 3-clause licence", "zlib - zlib licence",
      "bzip2 - BSD-style licence", "UCL - GPL 2 or later", "GNU C Library - LGPL 2.1 or later",
      "GNU C++ Library, GCC runtime - GPL 3, runtime exception"}},
    {"Fonts", {"DejaVu fonts - free licence", "derived from Bitstream Vera"}},
    {"Built and tested with",
     {"FreeType - FreeType licence", "libvorbisenc - BSD 3-clause licence", "stb_image_write - public domain",
      "GoogleTest - BSD 3-clause licence", "Google Benchmark - Apache 2.0", "libFuzzer - Apache 2.0, LLVM exception"}},
    {"Thank you for playing!", {}},
};

std::string CreditsText() {
    std::string s = "// The credits: HEADLINE \"title\" { \"line\" ... }, rolled in this order.\n";
    for (const Block& b : kCredits) {
        s += "HEADLINE \"" + std::string(b.headline) + "\"\n{\n";
        for (const char* line : b.lines) s += "\t\"" + std::string(line) + "\"\n";
        s += "}\n";
    }
    return s;
}

}  // namespace

void AddCreditsContent(GameFolder& game) { game.AddText(Source::Data, "about.txt", CreditsText()); }

}  // namespace contentgen

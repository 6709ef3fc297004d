// The credits roll ("about.txt") names every library the game program
// links, each on a line of its own with its licence: the program's own list
// of the libraries it needs (its dynamic section's NEEDED entries, read with
// readelf) against the generated file. A library the game starts to link
// fails here until the credits and the table below name it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GeneratedGameFolder.h"

namespace {

std::vector<std::string> LinkedLibraries(const std::string& program) {
    std::vector<std::string> names;
    FILE* out = popen(("LC_ALL=C readelf -d --wide '" + program + "'").c_str(), "r");
    if (!out) return names;
    char line[512];
    while (std::fgets(line, sizeof line, out)) {
        const std::string l = line;
        const size_t open = l.find("Shared library: ["), close = l.rfind(']');
        if (l.find("(NEEDED)") != std::string::npos && open != std::string::npos && close != std::string::npos)
            names.push_back(l.substr(open + 17, close - open - 17));
    }
    pclose(out);
    return names;
}

// The name the credits give a library, by the start of its file name; the
// sanitizer build's runtimes are the tests' own, never in a player's game.
const char* CreditedAs(const std::string& soname) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"libSDL2", "SDL2"},           {"libopenal.", "OpenAL Soft"},   {"libepoxy.", "libepoxy"},
        {"libX11.", "Xlib"},           {"libpng", "libpng"},            {"libjpeg.", "libjpeg-turbo"},
        {"libvorbisfile.", "libvorbisfile"}, {"libvorbis.", "libvorbis"}, {"libogg.", "libogg"},
        {"libz.", "zlib"},             {"libbz2.", "bzip2"},            {"libucl.", "UCL"},
        {"libc.", "GNU C Library"},    {"libm.", "GNU C Library"},      {"libstdc++.", "GNU C++ Library"},
        {"libgcc_s.", "GCC runtime"},  {"libasan.", ""},                {"libubsan.", ""},
    };
    for (const auto& [prefix, name] : kNames)
        if (soname.rfind(prefix, 0) == 0) return name;
    return nullptr;
}

TEST(Credits, NameEveryLibraryTheGameLinksWithItsLicence) {
    std::string error;
    const std::filesystem::path folder = test::GeneratedGameFolder(&error);
    ASSERT_FALSE(folder.empty()) << error;
    std::ifstream file(folder / "data" / "about.txt");
    ASSERT_TRUE(file);
    // The credits' lines: every quoted token.
    std::vector<std::string> lines;
    for (std::string l; std::getline(file, l);) {
        const size_t open = l.find('"'), close = l.rfind('"');
        if (open != std::string::npos && close > open) lines.push_back(l.substr(open + 1, close - open - 1));
    }

    const std::vector<std::string> linked = LinkedLibraries(TAVRIL_GAME_PROGRAM);
    ASSERT_GE(linked.size(), 5u) << "readelf found no libraries in " << TAVRIL_GAME_PROGRAM;
    for (const std::string& soname : linked) {
        const char* name = CreditedAs(soname);
        ASSERT_NE(name, nullptr) << "the game links " << soname << ", which the credits do not name yet";
        if (!*name) continue;
        bool credited = false;
        for (const std::string& l : lines) {
            const size_t at = l.find(name), dash = l.find(" - ");
            // "Name - licence", the name before the dash, a licence after it.
            credited |= at != std::string::npos && dash != std::string::npos && at < dash && dash + 3 < l.size();
        }
        EXPECT_TRUE(credited) << soname << ": no line \"" << name << " ... - <licence>\" in about.txt";
    }
}

}  // namespace

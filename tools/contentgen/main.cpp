// tavril-contentgen <folder>: writes the sample game folder. Fails, writing
// nothing, when the content has a fault the game could not notice itself.
#include <cstdio>
#include <string>

#include "tools/contentgen/content/Content.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    contentgen::GameFolder game;
    std::string error;
    if (!contentgen::BuildGameContent(game, &error)) {
        std::fprintf(stderr, "tavril-contentgen: %s\n", error.c_str());
        return 1;
    }
    const std::vector<std::string> faults = game.Check();
    for (const std::string& f : faults) std::fprintf(stderr, "tavril-contentgen: %s\n", f.c_str());
    if (!faults.empty()) return 1;
    if (!game.Write(argv[1], &error)) {
        std::fprintf(stderr, "tavril-contentgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

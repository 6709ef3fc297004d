// Writes small archives of every packing method, with packed, stored and
// empty entries, as the archive fuzzer's seed corpus.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/packer/GrfPacker.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_archive_seeds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::string text;
    // Forty lines that differ in one digit, 0 to 6, give the packers long repeats to find.
    for (int i = 0; i < 40; ++i) text += "SPRITE \"fish" + std::to_string(i % 7) + "\" { RECT = 0,0,64,64 }\n";
    std::vector<unsigned char> binary;
    // Mixes a stepping product with a slowly changing index; i = 8 gives 296 ^ 1 = 297, of which
    // the low byte 41 is kept.
    for (int i = 0; i < 700; ++i) binary.push_back(static_cast<unsigned char>((i * 37) ^ (i >> 3)));
    // The same entries go into each archive, so the seeds differ by packing method alone.
    const std::vector<packer::PackEntry> entries = {
        {"a.txt", {text.begin(), text.end()}},
        {"dir\\b.bin", binary},
        {"empty", {}},
        {"c.txt", {'s', 't', 'o', 'r', 'e', 'd'}, true},
    };
    struct Seed {
        const char* file;
        GrfMethod method;
    };
    for (const Seed& s : {Seed{"zlib.grf", GRF_METHOD_ZLIB}, Seed{"ucl.grf", GRF_METHOD_UCL},
                          Seed{"bzip2.grf", GRF_METHOD_BZIP2}}) {
        std::vector<unsigned char> archive;
        std::string error;
        // The write is tried only after a successful build, and both report through the same error
        // string. The first failure ends the run, leaving earlier archives in the folder.
        if (!packer::BuildArchive(s.method, entries, &archive, &error) ||
            !packer::WriteFile(folder + "/" + s.file, archive, &error)) {
            std::fprintf(stderr, "fuzz_make_archive_seeds: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

// Command-line packer: builds one packed archive from a folder.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/packer/GrfPacker.h"

namespace {

// Returns the exit code 2 so that callers can print the help and leave in one statement; a packing
// failure exits with 1 instead.
int Usage() {
    std::fprintf(stderr,
                 "usage: tavril-pack [--method zlib|ucl|bzip2] [--store] [--slash] <folder> <archive>\n"
                 "  --method  how entries are packed (default zlib)\n"
                 "  --store   store every entry as it is\n"
                 "  --slash   join folders in entry names with '/' instead of a backslash\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    packer::FolderOptions options;
    const char* folder = nullptr;
    const char* archive = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // When --method is the last argument it has no value, so this test fails and the leading
        // dash sends it to the usage text.
        if (arg == "--method" && i + 1 < argc) {
            const std::string m = argv[++i];
            if (m == "zlib")
                options.method = GRF_METHOD_ZLIB;
            else if (m == "ucl")
                options.method = GRF_METHOD_UCL;
            else if (m == "bzip2")
                options.method = GRF_METHOD_BZIP2;
            else
                return Usage();
        } else if (arg == "--store") {
            options.storeAll = true;
        } else if (arg == "--slash") {
            options.separator = '/';
        } else if (!arg.empty() && arg[0] == '-') {
            // Comes after the known options, so it catches only unknown ones. A folder whose name
            // starts with a dash has to be given as ./-name.
            return Usage();
        } else if (!folder) {
            // Points into argv, which outlives the loop, rather than into arg, which is destroyed
            // each round.
            folder = argv[i];
        } else if (!archive) {
            archive = argv[i];
        } else {
            return Usage();
        }
    }
    if (!folder || !archive) return Usage();
    std::string error;
    if (!packer::PackFolder(folder, archive, options, &error)) {
        std::fprintf(stderr, "tavril-pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

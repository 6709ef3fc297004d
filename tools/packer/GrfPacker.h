// Builds packed archive files: the system itself only reads them. Used by
// the tests for fixtures, by the sample content generator and by the
// command-line packer.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/files/GrfFormat.h"

namespace packer {

struct PackEntry {
    std::string name;  // looked up lower-cased, as the reader lower-cases names
    std::vector<unsigned char> bytes;
    bool stored = false;  // kept as it is instead of packed
};

// Packs bytes with one archive method; false when the library fails.
bool PackBytes(GrfMethod method, const std::vector<unsigned char>& bytes, std::vector<unsigned char>* packed);

// The archive file's bytes: header, directory in the given order (two
// entries may share a key: the reader takes the first), then each entry's
// data. Empty entries are always stored; with storeWhenNotSmaller so is an
// entry that packing does not make smaller. False with a message when an
// entry cannot be packed or the archive would pass 4 GiB.
bool BuildArchive(GrfMethod method, const std::vector<PackEntry>& entries, std::vector<unsigned char>* archive,
                  std::string* error, bool storeWhenNotSmaller = false);

struct FolderOptions {
    GrfMethod method = GRF_METHOD_ZLIB;
    bool storeAll = false;  // store every entry; otherwise an entry that
                            // packing does not make smaller is stored
    char separator = '\\';  // between the folders of an entry's name
};

// Every regular file below folder, named by its path relative to folder
// (lower-cased, folders joined by options.separator), in name order, marked
// stored when options.storeAll. False with a message when the folder cannot
// be read or two names fall on one key.
bool CollectFolder(const std::string& folder, const FolderOptions& options, std::vector<PackEntry>* entries,
                   std::string* error);

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string* error);

// CollectFolder, BuildArchive (storing what packing does not shrink) and
// WriteFile in one.
bool PackFolder(const std::string& folder, const std::string& archivePath, const FolderOptions& options,
                std::string* error);

}  // namespace packer

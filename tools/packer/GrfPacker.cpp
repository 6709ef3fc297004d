/*
 * Turns a folder of files, or a list of named byte buffers, into one archive image in memory and
 * writes it to disk. Data flows from CollectFolder's sorted entries through BuildArchive, which
 * packs each one and fills in the directory, to WriteFile; PackFolder chains the three. Every
 * entry is known by a 32-bit key taken from its lower-cased name, and that key also masks the
 * entry's directory words. Failures come back as false, and the steps from BuildArchive on also
 * set a message.
 */
#include "tools/packer/GrfPacker.h"

#include <bzlib.h>
#include <ucl/ucl.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/platform/files/FilePaths.h"
#include "engine/platform/files/NameCrc.h"

namespace packer {
namespace {

// Level 7 at most: the higher levels take seconds per MiB for little gain.
constexpr int kUclLevel = 7;

bool PackZlib(const std::vector<unsigned char>& in, std::vector<unsigned char>* out) {
    uLongf length = compressBound(static_cast<uLong>(in.size()));
    out->resize(length);
    if (compress2(out->data(), &length, in.data(), static_cast<uLong>(in.size()), Z_BEST_COMPRESSION) != Z_OK)
        return false;
    // compress2 has lowered length from the worst-case bound to the bytes really written, so the
    // spare tail is cut off here.
    out->resize(length);
    return true;
}

bool PackUcl(const std::vector<unsigned char>& in, std::vector<unsigned char>* out) {
    // The library is initialised once, on the first call, and the result is kept: if that fails,
    // every later call fails too.
    static const bool ready = ucl_init() == UCL_E_OK;
    if (!ready) return false;
    // Room for input that grows when packed: 800 bytes get 800 + 100 + 256 = 1156.
    ucl_uint length = static_cast<ucl_uint>(in.size() + in.size() / 8 + 256);
    out->resize(length);
    if (ucl_nrv2b_99_compress(in.data(), static_cast<ucl_uint>(in.size()), out->data(), &length, nullptr, kUclLevel,
                              nullptr, nullptr) != UCL_E_OK)
        return false;
    out->resize(length);
    return true;
}

bool PackBzip2(const std::vector<unsigned char>& in, std::vector<unsigned char>* out) {
    // Worst-case room for bzip2, one percent plus 600 bytes: 1000 bytes of input get 1610.
    unsigned length = static_cast<unsigned>(in.size() + in.size() / 100 + 600);
    out->resize(length);
    std::vector<unsigned char> source = in;  // the library's source is not const
    if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out->data()), &length,
                                 reinterpret_cast<char*>(source.data()), static_cast<unsigned>(source.size()), 9, 0,
                                 0) != BZ_OK)
        return false;
    out->resize(length);
    return true;
}

uint32_t KeyOf(const std::string& name) { return NameCrc(ToLowerAscii(name).c_str()); }

}  // namespace

bool PackBytes(GrfMethod method, const std::vector<unsigned char>& bytes, std::vector<unsigned char>* packed) {
    switch (method) {
        case GRF_METHOD_ZLIB:
            return PackZlib(bytes, packed);
        case GRF_METHOD_UCL:
            return PackUcl(bytes, packed);
        case GRF_METHOD_BZIP2:
            return PackBzip2(bytes, packed);
    }
    // Reached only when method holds a value outside the three cases, such as a number cast to the
    // enum.
    return false;
}

bool BuildArchive(GrfMethod method, const std::vector<PackEntry>& entries, std::vector<unsigned char>* archive,
                  std::string* error, bool storeWhenNotSmaller) {
    // Computed in 64 bits so that a huge entry count cannot wrap round and slip past the limit
    // below.
    const uint64_t directoryEnd = kGrfHeaderSize + static_cast<uint64_t>(entries.size()) * kGrfEntrySize;
    if (entries.size() > static_cast<std::size_t>(INT32_MAX) || directoryEnd > UINT32_MAX) {
        *error = "too many entries";
        return false;
    }
    // The directory is reserved as zeros before any data is added, so archive->size() is already
    // the file offset of the first entry's data.
    archive->assign(static_cast<std::size_t>(directoryEnd), 0);
    WriteLe32(archive->data() + kGrfMethodOffset, static_cast<uint32_t>(method));
    WriteLe32(archive->data() + kGrfCountOffset, static_cast<uint32_t>(entries.size()));

    std::vector<unsigned char> packed;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PackEntry& entry = entries[i];
        const uint32_t k = KeyOf(entry.name);
        bool stored = entry.stored || entry.bytes.empty();
        if (!stored && !PackBytes(method, entry.bytes, &packed)) {
            *error = "cannot pack " + entry.name;
            return false;
        }
        // Equal counts as not smaller: 100 bytes that pack to 100 are stored, which saves
        // unpacking them.
        if (!stored && storeWhenNotSmaller && packed.size() >= entry.bytes.size()) stored = true;
        // A packed size whose word comes out as 0 would read back as
        // "stored": store such an entry instead.
        if (!stored && (static_cast<uint32_t>(packed.size()) ^ k) == 0) stored = true;
        const std::vector<unsigned char>& data = stored ? entry.bytes : packed;
        if (archive->size() + data.size() > UINT32_MAX || entry.bytes.size() > UINT32_MAX) {
            *error = "the archive would pass 4 GiB at " + entry.name;
            return false;
        }
        // Worked out afresh for each entry, because the insert at the end of the loop may move the
        // buffer and leave an older pointer dangling.
        unsigned char* slot = archive->data() + kGrfHeaderSize + i * kGrfEntrySize;
        WriteLe32(slot, ~k);
        // The current size is the offset at which this entry's data will start, so this must be
        // written before the data is appended.
        WriteLe32(slot + 4, static_cast<uint32_t>(archive->size()) ^ k);
        WriteLe32(slot + 8, static_cast<uint32_t>(entry.bytes.size()) ^ k);
        // The 0 that marks a stored entry is written bare, not combined with the key; only a real
        // packed size is.
        WriteLe32(slot + 12, stored ? 0 : static_cast<uint32_t>(data.size()) ^ k);
        archive->insert(archive->end(), data.begin(), data.end());
    }
    return true;
}

bool CollectFolder(const std::string& folder, const FolderOptions& options, std::vector<PackEntry>* entries,
                   std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root(folder);
    if (!fs::is_directory(root, ec)) {
        *error = folder + " is not a folder";
        return false;
    }
    // Sorted by lower-cased name, so the archive's order does not depend on how the file system
    // lists the folder.
    std::map<std::string, std::vector<unsigned char>> files;
    // A listing error also ends the loop; ec, tested after it, tells that apart from a normal end.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name;
        for (const fs::path& part : fs::relative(it->path(), root)) {
            if (!name.empty()) name += options.separator;
            name += part.string();
        }
        std::ifstream in(it->path(), std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that could not be opened has its fail bit set without end of file and is refused,
        // while an empty file passes.
        if (!in.good() && !in.eof()) {
            *error = "cannot read " + it->path().string();
            return false;
        }
        const std::string lower = ToLowerAscii(name);
        if (!files.emplace(lower, std::move(bytes)).second) {
            *error = "two files are named " + lower + " once lower-cased";
            return false;
        }
    }
    if (ec) {
        *error = "cannot list " + folder + ": " + ec.message();
        return false;
    }

    // Different names can still share a 32-bit key, and a reader could then reach only one of
    // them, so such a pair is refused.
    std::map<uint32_t, std::string> keys;
    entries->clear();
    for (auto& [name, bytes] : files) {
        const auto [at, fresh] = keys.emplace(KeyOf(name), name);
        if (!fresh) {
            *error = name + " and " + at->second + " fall on one key";
            return false;
        }
        entries->push_back(PackEntry{name, std::move(bytes), options.storeAll});
    }
    return true;
}

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, since buffered bytes may fail to reach the disk only at this point.
    out.close();
    if (!out) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

bool PackFolder(const std::string& folder, const std::string& archivePath, const FolderOptions& options,
                std::string* error) {
    std::vector<PackEntry> entries;
    std::vector<unsigned char> archive;
    // Each step runs only if the one before succeeded, so a failure while collecting or building
    // leaves an existing archive file untouched.
    return CollectFolder(folder, options, &entries, error) &&
           BuildArchive(options.method, entries, &archive, error, true) &&
           WriteFile(archivePath, archive, error);
}

}  // namespace packer

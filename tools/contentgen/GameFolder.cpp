/*
 * Gathers generated files, resource scripts and folder names in memory, checks them against what
 * the game's reader accepts, and writes them out as folders or archives. The Add methods queue
 * finished bytes, while Script hands out a live script whose text AllFiles reads anew on each
 * call. Faults noticed while adding wait in faults_ until Check returns them with its own. Write
 * does not run Check, so a caller who wants the rules enforced has to call it first.
 */
#include "tools/contentgen/GameFolder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <unordered_map>

#include "engine/resources/ResNameHash.h"
#include "engine/resources/druxTokenizer.h"
#include "tools/packer/GrfPacker.h"

namespace contentgen {

namespace fs = std::filesystem;

// The table follows the numeric values of Source, and Write uses the same numbers for packed_ and
// its archives. A new source needs all of them extended together.
const char* SourceFolder(Source s) {
    static const char* const kNames[] = {"", "data", "sound", "script", "levels", "image", "lang", "font", "fsdata"};
    return kNames[static_cast<int>(s)];
}

GameFolder::GameFolder() = default;
GameFolder::~GameFolder() = default;

// The false marks the entry as binary, which exempts it from the line feed rule in Check.
void GameFolder::AddFile(Source s, const std::string& name, std::vector<uint8_t> bytes) {
    files_.push_back({s, name, std::move(bytes), false});
}

void GameFolder::AddText(Source s, const std::string& name, const std::string& text) {
    files_.push_back({s, name, std::vector<uint8_t>(text.begin(), text.end()), true});
}

void GameFolder::AddPng(Source s, const std::string& name, const Image& image) { AddFile(s, name, image.EncodePng()); }

void GameFolder::AddJpg(Source s, const std::string& name, const Image& image, int quality) {
    AddFile(s, name, image.EncodeJpeg(quality));
}

void GameFolder::AddFolder(Source s, const std::string& name) { folders_.emplace_back(s, name); }

// Finds or creates, so repeated calls with the same source and name add to one script. The script
// is held by pointer, so the returned reference survives later additions to scripts_.
ResourceScript& GameFolder::Script(Source s, const std::string& name) {
    for (auto& [src, script] : scripts_)
        if (src == s && script->FileName() == name) return *script;
    scripts_.emplace_back(s, std::make_unique<ResourceScript>(name));
    return *scripts_.back().second;
}

// Queues two entries, the glyph records and the page, or none when rasterising fails. A null out
// is allowed; the result then lives in a local.
bool GameFolder::AddFont(Source s, const std::string& fileName, const FontStyle& style, RasterFont* out,
                         std::string* error) {
    RasterFont local;
    RasterFont& font = out ? *out : local;
    if (!RasteriseFont(style, &font, error)) return false;
    AddFile(s, fileName, EncodeGlyphFile(font.glyphs));
    // "menu.fnt" gets the page "menu.png", and a name without a dot just gains ".png". Check
    // derives the page name in the same way, so the two must change together.
    const size_t dot = fileName.rfind('.');
    AddPng(s, (dot == std::string::npos ? fileName : fileName.substr(0, dot)) + ".png", font.page);
    return true;
}

// Has no failure return: mismatches are noted for Check, and the animation and pictures are queued
// regardless.
void GameFolder::AddZot(Source s, const std::string& fileName, const ZotAnimation& a,
                        const std::vector<Image>& pictures) {
    AddText(s, fileName, ZotText(a));
    if (!ZotPicturesInOrder(a))
        faults_.push_back(fileName + ": frames must first use their pictures in order 0, 1, 2 ...");
    // Starting at -1 makes an animation without frames need 0 pictures. Frames using 0, 1, 0, 2
    // have a highest of 2 and need 3.
    int highest = -1;
    for (const ZotFrame& f : a.frames) highest = std::max(highest, f.picture);
    if (size_t(highest + 1) != pictures.size())
        faults_.push_back(fileName + ": the frames use " + std::to_string(highest + 1) + " pictures, " +
                          std::to_string(pictures.size()) + " are given");
    if (ZotPictureName(a.pictureBase, int(pictures.size())).size() > 63)
        faults_.push_back(fileName + ": picture names longer than 63 characters are never found");
    for (size_t i = 0; i < pictures.size(); ++i) AddPng(s, ZotPictureName(a.pictureBase, int(i)), pictures[i]);
}

// Returns a copy with the scripts after the plain files. Text added to a script later is missing
// from a list fetched earlier.
std::vector<GameFolder::Entry> GameFolder::AllFiles() const {
    std::vector<Entry> all = files_;
    for (const auto& [src, script] : scripts_) {
        const std::string& t = script->Source();
        all.push_back({src, script->FileName(), std::vector<uint8_t>(t.begin(), t.end()), true});
    }
    return all;
}

// Matches the name in any source and includes scripts, unlike File.
bool GameFolder::HasFile(const std::string& name) const {
    for (const Entry& e : AllFiles())
        if (e.name == name) return true;
    return false;
}

// Looks only at queued files, not scripts. The pointer leads into files_, so adding another file
// can invalidate it.
const std::vector<uint8_t>* GameFolder::File(Source s, const std::string& name) const {
    for (const Entry& e : files_)
        if (e.source == s && e.name == name) return &e.bytes;
    return nullptr;
}

namespace {

bool IsEntryKeyword(int kind) {
    return kind == TOK_TEXTURE || kind == TOK_SPRITE || kind == TOK_ANIMATION || kind == TOK_ZOT || kind == TOK_FONT ||
           kind == TOK_SOUND || kind == TOK_MUSIC;
}

// Reads the script back through the engine's tokenizer at the level the
// game's reader walks it (entry keywords, their names, TEXT keys) and
// compares the names with what was declared: a name the tokenizer would
// split (a keyword or digit at its start when unquoted) shows up here.
std::vector<std::string> NamesAsRead(const std::string& source) {
    // The tokenizer works on a private copy, so the script's own text stays untouched.
    std::vector<char> buffer(source.begin(), source.end());
    druxTokenizer tok;
    tok.Init(nullptr, buffer.data(), int(buffer.size()));
    std::vector<std::string> names;
    for (int kind = tok.NextToken(); kind != TOK_END; kind = tok.NextToken()) {
        // The included file's name is stepped over, as it is not a declaration.
        if (kind == TOK_INCLUDE) {
            tok.NextToken();
        } else if (kind == TOK_TEXT) {
            // The key counts as a name; the value after it is skipped so that it cannot be taken
            // for a keyword.
            tok.NextToken();
            names.push_back(tok.text);
            tok.NextToken();
        } else if (IsEntryKeyword(kind)) {
            // The token after the keyword is the name. The rest is skipped up to the closing
            // token, so words inside the entry are not read as new entries.
            tok.NextToken();
            names.push_back(tok.text);
            while (kind != TOK_CLOSE && kind != TOK_END) kind = tok.NextToken();
            // Leaves the outer loop directly, whose step would otherwise ask for a token past the
            // end.
            if (kind == TOK_END) break;
        }
    }
    return names;
}

}  // namespace

// Collects every fault instead of stopping at the first; an empty result means no rule was broken.
// Files and folders come first, then declared names, then references, which need the complete sets
// of files, textures and scripts.
std::vector<std::string> GameFolder::Check() const {
    std::vector<std::string> faults = faults_;
    const std::vector<Entry> all = AllFiles();

    // Holds names without their source folder, so the same name in two sources counts as a
    // duplicate.
    std::set<std::string> fileNames;
    for (const Entry& e : all) {
        const std::string where = std::string(SourceFolder(e.source)) + "/" + e.name;
        // The unsigned char parameter matters: isupper is undefined for negative values, which
        // bytes above 0x7F can be as plain char.
        if (std::any_of(e.name.begin(), e.name.end(), [](unsigned char c) { return std::isupper(c); }))
            faults.push_back(where + ": file names must be lower case (the game lower-cases every name it reads)");
        // Forward slashes are allowed, so names may include subfolders. Two dots in a row are
        // refused anywhere, even in "a..b".
        if (e.name.empty() || e.name.find_first_of("\\:") != std::string::npos || e.name.find("..") != std::string::npos)
            faults.push_back(where + ": not a plain relative file name");
        if (e.text && (e.bytes.empty() || e.bytes.back() != '\n'))
            faults.push_back(where + ": a text file must end in a line feed (the reader drops the last byte)");
        if (!fileNames.insert(e.name).second)
            faults.push_back(where + ": the same file name is in two sources; only one of them would ever be read");
    }

    for (const auto& [source, name] : folders_) {
        const std::string where = std::string(SourceFolder(source)) + "/" + name;
        if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c); }))
            faults.push_back(where + ": folder names must be lower case (the game lower-cases every name it reads)");
        if (name.empty() || name.find_first_of("\\:") != std::string::npos || name.find("..") != std::string::npos)
            faults.push_back(where + ": not a plain relative folder name");
    }

    // Hash collisions per kind: the later name could never be found.
    std::unordered_map<int64_t, std::string> seen;
    std::set<std::string> textures, scripts;
    for (const auto& [src, script] : scripts_) {
        scripts.insert(script->FileName());
        for (const std::string& p : script->Problems()) faults.push_back(script->FileName() + ": " + p);
        for (const DeclaredName& n : script->Names()) {
            // The kind fills the upper 32 bits and the hash the lower, so a texture and a sound
            // may share a name. The unsigned cast stops a negative hash from overwriting the kind
            // with sign bits.
            const int64_t key = int64_t(static_cast<int>(n.kind)) << 32 | uint32_t(ResNameHash(n.name));
            // emplace keeps the first name on a clash, so the message can tell a repeated name
            // from two names with one hash.
            auto [it, fresh] = seen.emplace(key, n.name);
            if (!fresh) {
                faults.push_back(script->FileName() + ": " + ResKindWord(n.kind) + " \"" + n.name + "\" " +
                                 (it->second == n.name ? "is declared twice"
                                                       : "has the same hash as \"" + it->second + "\""));
            }
            // Gathered over all scripts before references are checked, so a script may use a
            // texture declared in a later one.
            if (n.kind == ResKind::Texture) textures.insert(n.name);
        }
    }
    for (const auto& [src, script] : scripts_) {
        std::vector<std::string> declared;
        for (const DeclaredName& n : script->Names()) declared.push_back(n.name);
        // Compares whole lists, so a missing, extra, split or reordered name fails the script.
        if (NamesAsRead(script->Source()) != declared)
            faults.push_back(script->FileName() + ": the game would not read back the names declared");
    }
    if (!scripts.count(kMainScript)) faults.push_back(std::string("the main script ") + kMainScript + " is missing");

    for (const auto& [src, script] : scripts_) {
        for (const std::string& inc : script->Includes())
            if (!scripts.count(inc)) faults.push_back(script->FileName() + ": includes the missing script " + inc);
        for (const std::string& tex : script->TextureRefs())
            if (!textures.count(tex))
                faults.push_back(script->FileName() + ": refers to the undeclared texture \"" + tex + "\"");
        for (const auto& [kind, file] : script->Files()) {
            // Any source will do, since the set ignores folders.
            if (!fileNames.count(file))
                faults.push_back(script->FileName() + ": " + ResKindWord(kind) + " file " + file + " is not generated");
            if (std::any_of(file.begin(), file.end(), [](unsigned char c) { return std::isupper(c); }))
                faults.push_back(script->FileName() + ": file name " + file + " must be lower case");
            // The script names only the glyph file, so its page has to be looked for separately.
            if (kind == ResKind::Font) {
                const size_t dot = file.rfind('.');
                const std::string page = (dot == std::string::npos ? file : file.substr(0, dot)) + ".png";
                if (!fileNames.count(page)) faults.push_back(script->FileName() + ": font page " + page + " is missing");
            }
        }
    }
    return faults;
}

namespace {

// A failed open leaves the stream in a failed state, so the one test after writing covers opening
// too.
bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace

// Stops at the first failure and leaves what was already written. Files from earlier runs are not
// removed unless overwritten.
bool GameFolder::Write(const fs::path& root, std::string* error) const {
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec) {
        *error = "cannot create " + root.string() + ": " + ec.message();
        return false;
    }
    // Folders are made before files because a file name with a slash needs its subfolder to exist.
    for (const auto& [source, name] : folders_) {
        if (packed_[static_cast<int>(source)]) continue;  // an archive holds no empty folders
        const fs::path dir = root / SourceFolder(source) / name;
        fs::create_directories(dir, ec);
        if (ec) {
            *error = "cannot create " + dir.string() + ": " + ec.message();
            return false;
        }
    }
    // One list for each Source value 0 to 8; slot 0 is never turned into an archive.
    std::vector<packer::PackEntry> archives[9];
    for (const Entry& e : AllFiles()) {
        // Packed entries are only collected here; their archive is built once all files have been
        // seen.
        if (packed_[static_cast<int>(e.source)]) {
            archives[static_cast<int>(e.source)].push_back({e.name, std::vector<unsigned char>(e.bytes.begin(), e.bytes.end())});
            continue;
        }
        // Makes just the source's own folder; deeper ones have to come from AddFolder.
        const fs::path dir = root / SourceFolder(e.source);
        fs::create_directories(dir, ec);
        if (ec) {
            *error = "cannot create " + dir.string() + ": " + ec.message();
            return false;
        }
        if (!WriteBytes(dir / e.name, e.bytes, error)) return false;
    }
    // A packed source is one archive file named like the folder it replaces.
    for (int s = 1; s < 9; ++s) {
        // A packed source without entries still gets an archive.
        if (!packed_[s]) continue;
        std::vector<unsigned char> archive;
        if (!packer::BuildArchive(GRF_METHOD_ZLIB, archives[s], &archive, error, true)) return false;
        // The archive takes the folder's exact name, so a directory left there by an unpacked run
        // makes this write fail.
        if (!WriteBytes(root / SourceFolder(Source(s)), std::vector<uint8_t>(archive.begin(), archive.end()), error))
            return false;
    }
    return true;
}

}  // namespace contentgen

// The game folder the generator writes: the current folder and the eight
// named sources below it, each a folder or a packed archive, with the
// resource scripts and every file they name. Check() finds what the game
// itself cannot notice at run time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/contentgen/BitmapFontFile.h"
#include "tools/contentgen/Image.h"
#include "tools/contentgen/ResourceScript.h"
#include "tools/contentgen/ZotFile.h"

namespace contentgen {

// The sources in the order the game mounts them ("" is the game folder).
enum class Source { Root, Data, Sound, Script, Levels, Image, Lang, Font, Fsdata };
const char* SourceFolder(Source s);

class GameFolder {
public:
    GameFolder();
    ~GameFolder();

    // Binary and text files. Text files must end in a line feed: the
    // engine's tokenizer never reads a buffer's last byte.
    void AddFile(Source s, const std::string& name, std::vector<uint8_t> bytes);
    void AddText(Source s, const std::string& name, const std::string& text);
    void AddPng(Source s, const std::string& name, const Image& image);
    void AddJpg(Source s, const std::string& name, const Image& image, int quality = 90);
    // An empty folder below the source, for files the game itself writes
    // there.
    void AddFolder(Source s, const std::string& name);

    // A script, made on first use; its text is taken when the folder is
    // written or checked.
    ResourceScript& Script(Source s, const std::string& name);

    // A font's glyph file and its page ("<name>.fnt" gives "<name>.png").
    bool AddFont(Source s, const std::string& fileName, const FontStyle& style, RasterFont* out, std::string* error);
    // A ZOT file and its frame pictures (pictures[i] is picture i).
    void AddZot(Source s, const std::string& fileName, const ZotAnimation& a, const std::vector<Image>& pictures);

    // The source is written as one packed archive instead of a folder.
    void PackSource(Source s) { packed_[static_cast<int>(s)] = true; }

    // Everything wrong with the content, one line per fault; empty when fine.
    std::vector<std::string> Check() const;
    // Writes the folder (Check() must be clean); false with a message.
    bool Write(const std::filesystem::path& root, std::string* error) const;

    // What is there, for tests and the checks.
    bool HasFile(const std::string& name) const;
    const std::vector<uint8_t>* File(Source s, const std::string& name) const;

private:
    struct Entry {
        Source source;
        std::string name;
        std::vector<uint8_t> bytes;
        bool text;
    };
    std::vector<Entry> AllFiles() const;

    std::vector<Entry> files_;
    std::vector<std::pair<Source, std::string>> folders_;
    std::vector<std::string> faults_;  // found while adding files
    std::vector<std::pair<Source, std::unique_ptr<ResourceScript>>> scripts_;
    bool packed_[9] = {};
};

// The main script's name, which the game reads at start-up.
inline constexpr const char* kMainScript = "tavril.zev";

}  // namespace contentgen

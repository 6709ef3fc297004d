// One resource script as the generator declares it, rendered to the text the
// engine's script reader reads. Names, file names and colours are always
// written quoted: unquoted, a name could begin with a keyword ("TEXTbox"
// reads as TEXT and "box") or a digit, and a colour such as 80FF00FF would
// split into two tokens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace contentgen {

// The kinds' ids, as the engine numbers them.
enum class ResKind { Texture = 1, Sprite = 2, Animation = 3, Zot = 4, Font = 5, Sound = 8, Music = 9, Text = 10 };
const char* ResKindWord(ResKind kind);

struct TextureDecl {
    std::string name, file;
    bool mipmap = false;
    int group = 0;
};

struct SpriteDecl {
    std::string name, texture;
    float x = 0, y = 0, w = 0, h = 0;
    float hotX = 0, hotY = 0;
    std::vector<std::string> blend;  // empty: the default (ALPHABLEND)
    std::optional<uint32_t> colour;
    std::optional<float> z;
    bool flipX = false, flipY = false;
    int group = 0;
};

struct AnimationDecl : SpriteDecl {
    int frames = 1;
    float fps = 0;
    std::vector<std::string> mode;  // e.g. {"LOOP"}; empty plays once
};

struct FontDecl {
    std::string name, file;
    std::vector<std::string> blend{};
    std::optional<uint32_t> colour{};
    std::optional<float> z{}, scale{}, rotation{}, tracking{};
    int group = 0;
};

// ZOT, SOUND and MUSIC entries: a name and a file.
struct FileDecl {
    std::string name, file;
    int group = 0;
};

// Everything one script declares, in declaration order.
struct DeclaredName {
    ResKind kind;
    std::string name;
};

class ResourceScript {
public:
    explicit ResourceScript(std::string fileName) : fileName_(std::move(fileName)) {}
    const std::string& FileName() const { return fileName_; }

    void Comment(const std::string& text);
    void Include(const std::string& script);
    void Texture(const TextureDecl& d);
    void Sprite(const SpriteDecl& d);
    void Animation(const AnimationDecl& d);
    void Font(const FontDecl& d);
    void Zot(const FileDecl& d);
    void Sound(const FileDecl& d);
    void Music(const FileDecl& d);
    // A language text; "\n" (backslash, n) in the value is a line break.
    void Text(const std::string& key, const std::string& value);

    const std::string& Source() const { return text_; }
    const std::vector<DeclaredName>& Names() const { return names_; }
    const std::vector<std::string>& Includes() const { return includes_; }
    // FILENAME values with the kind that reads them.
    const std::vector<std::pair<ResKind, std::string>>& Files() const { return files_; }
    // Texture entry names the sprites and animations refer to.
    const std::vector<std::string>& TextureRefs() const { return textureRefs_; }
    // Values that a quoted token cannot hold, or that overflow their field.
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    void Head(ResKind kind, const std::string& name, int group);
    void Quoted(const std::string& value, size_t limit, const char* what);
    void SpriteKeys(const SpriteDecl& d, size_t textureLimit);
    void FileKey(ResKind kind, const std::string& file, size_t limit);

    std::string fileName_;
    std::string text_;
    std::vector<DeclaredName> names_;
    std::vector<std::string> includes_;
    std::vector<std::pair<ResKind, std::string>> files_;
    std::vector<std::string> textureRefs_;
    std::vector<std::string> problems_;
};

// Decimal without exponent, so the tokenizer reads it as one number.
std::string FormatNumber(float v);
std::string FormatHex(uint32_t v);

}  // namespace contentgen

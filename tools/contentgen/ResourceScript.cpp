/*
 * Builds a resource script by appending text, and beside it keeps lists of the names declared, the
 * files and textures referred to, the scripts included and the problems met. Most entries are a
 * Head call, some key lines and a closing brace, in that order, since text already written is not
 * revisited. A bad value does not stop the writing: it is noted in problems_ and still goes into
 * the text.
 */
#include "tools/contentgen/ResourceScript.h"

#include <cmath>
#include <cstdio>

namespace contentgen {

namespace {

// Field sizes of the engine's entry records, terminator excluded.
constexpr size_t kNameMax = 31;
constexpr size_t kTextureFileMax = 34;
constexpr size_t kFileMax = 31;
constexpr size_t kZotFileMax = 63;
constexpr size_t kSpriteTextureMax = 33;
constexpr size_t kAnimationTextureMax = 31;
constexpr size_t kTextMax = 1023;

// Words go out as they are, without quotes: BLEND with two words A and B gives "BLEND = A, B". An
// empty list writes no line at all.
void WordList(std::string& out, const char* key, const std::vector<std::string>& words) {
    if (words.empty()) return;
    out += "\t";
    out += key;
    for (size_t i = 0; i < words.size(); ++i) out += (i == 0 ? " = " : ", ") + words[i];
    out += "\n";
}

}  // namespace

const char* ResKindWord(ResKind kind) {
    switch (kind) {
    case ResKind::Texture: return "TEXTURE";
    case ResKind::Sprite: return "SPRITE";
    case ResKind::Animation: return "ANIMATION";
    case ResKind::Zot: return "ZOT";
    case ResKind::Font: return "FONT";
    case ResKind::Sound: return "SOUND";
    case ResKind::Music: return "MUSIC";
    case ResKind::Text: return "TEXT";
    }
    // Reached only by a value outside the enum. With no default case above, compilers can warn
    // about a kind that lacks its word.
    return "?";
}

// Four decimals, then the idle ones are cut: 1.5 gives "1.5" and 24 gives "24". Infinity and NaN
// are written as 0.
std::string FormatNumber(float v) {
    if (!std::isfinite(v)) v = 0.0f;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", double(v));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point stops the loop above, so 100.0000 becomes "100." and then "100", keeping its own
    // zeros.
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 rounds to "-0.0000" and is trimmed to "-0".
    if (s == "-0") s = "0";
    return s;
}

// Leading zeros are kept, so there are eight digits: 0xFF00 gives "0000FF00".
std::string FormatHex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

void ResourceScript::Quoted(const std::string& value, size_t limit, const char* what) {
    // The length 4 is given because the set itself contains a NUL, at which a plain literal would
    // end. These characters are refused, not escaped.
    if (value.find_first_of(std::string("\"\r\n\0", 4)) != std::string::npos)
        problems_.push_back(std::string(what) + " \"" + value + "\" holds a quote, a line break or a NUL");
    // The limit counts bytes and is itself allowed. One value can be noted for both reasons.
    if (value.size() > limit)
        problems_.push_back(std::string(what) + " \"" + value + "\" is longer than " + std::to_string(limit));
    text_ += '"' + value + '"';
}

// Only the start of text gets the slashes, so it must be a single line.
void ResourceScript::Comment(const std::string& text) { text_ += "// " + text + "\n"; }

void ResourceScript::Include(const std::string& script) {
    text_ += "INCLUDE ";
    Quoted(script, 255, "included script");
    text_ += "\n";
    includes_.push_back(script);
}

// Opens the block and records the name; the caller has to close the brace. Group 0 is left out,
// while group 2 gives a line such as SPRITE "hero", 2 {.
void ResourceScript::Head(ResKind kind, const std::string& name, int group) {
    if (name.empty()) problems_.push_back(std::string("a ") + ResKindWord(kind) + " entry has no name");
    text_ += ResKindWord(kind);
    text_ += " ";
    Quoted(name, kNameMax, "name");
    if (group != 0) text_ += ", " + std::to_string(group);
    text_ += " {\n";
    names_.push_back({kind, name});
}

// The file is recorded under its kind, as well as written to the text.
void ResourceScript::FileKey(ResKind kind, const std::string& file, size_t limit) {
    text_ += "\tFILENAME = ";
    Quoted(file, limit, "file name");
    text_ += "\n";
    files_.emplace_back(kind, file);
}

void ResourceScript::Texture(const TextureDecl& d) {
    Head(ResKind::Texture, d.name, d.group);
    FileKey(ResKind::Texture, d.file, kTextureFileMax);
    if (d.mipmap) text_ += "\tMIPMAP = true\n";
    text_ += "}\n";
}

// Shared by sprites and animations, whose limits for the texture name differ: 32 characters pass
// for a sprite but are a problem for an animation.
void ResourceScript::SpriteKeys(const SpriteDecl& d, size_t textureLimit) {
    text_ += "\tTEXTURE = ";
    Quoted(d.texture, textureLimit, "texture entry name");
    text_ += "\n";
    textureRefs_.push_back(d.texture);
    text_ += "\tRECT = " + FormatNumber(d.x) + ", " + FormatNumber(d.y) + ", " + FormatNumber(d.w) + ", " +
             FormatNumber(d.h) + "\n";
    // The pair is written whole as soon as one of the two is not zero.
    if (d.hotX != 0 || d.hotY != 0) text_ += "\tHOTSPOT = " + FormatNumber(d.hotX) + ", " + FormatNumber(d.hotY) + "\n";
    WordList(text_, "BLEND", d.blend);
    // Tests whether a colour is given, not its value, so an explicit 0 is still written. The
    // optional numbers here and in Font work the same way.
    if (d.colour) text_ += "\tCOLOR = \"" + FormatHex(*d.colour) + "\"\n";
    if (d.z) text_ += "\tZORDER = " + FormatNumber(*d.z) + "\n";
    // Both flags are written even if one is set: a horizontal flip alone gives "true, false".
    if (d.flipX || d.flipY)
        text_ += std::string("\tFLIP = ") + (d.flipX ? "true" : "false") + ", " + (d.flipY ? "true" : "false") + "\n";
}

void ResourceScript::Sprite(const SpriteDecl& d) {
    Head(ResKind::Sprite, d.name, d.group);
    SpriteKeys(d, kSpriteTextureMax);
    text_ += "}\n";
}

void ResourceScript::Animation(const AnimationDecl& d) {
    Head(ResKind::Animation, d.name, d.group);
    SpriteKeys(d, kAnimationTextureMax);
    // The count is written even so, which keeps the entry complete; the problem list is what
    // reports it.
    if (d.frames < 1) problems_.push_back("animation \"" + d.name + "\" has fewer than one frame");
    text_ += "\tFRAMES = " + std::to_string(d.frames) + "\n";
    // Zero or a negative rate leaves the key out.
    if (d.fps > 0) text_ += "\tFPS = " + FormatNumber(d.fps) + "\n";
    WordList(text_, "MODE", d.mode);
    text_ += "}\n";
}

void ResourceScript::Font(const FontDecl& d) {
    Head(ResKind::Font, d.name, d.group);
    FileKey(ResKind::Font, d.file, kFileMax);
    WordList(text_, "BLEND", d.blend);
    if (d.colour) text_ += "\tCOLOR = \"" + FormatHex(*d.colour) + "\"\n";
    if (d.z) text_ += "\tZORDER = " + FormatNumber(*d.z) + "\n";
    if (d.scale) text_ += "\tSCALE = " + FormatNumber(*d.scale) + "\n";
    if (d.rotation) text_ += "\tROT = " + FormatNumber(*d.rotation) + "\n";
    if (d.tracking) text_ += "\tTRACK = " + FormatNumber(*d.tracking) + "\n";
    text_ += "}\n";
}

void ResourceScript::Zot(const FileDecl& d) {
    Head(ResKind::Zot, d.name, d.group);
    FileKey(ResKind::Zot, d.file, kZotFileMax);
    text_ += "}\n";
}

void ResourceScript::Sound(const FileDecl& d) {
    Head(ResKind::Sound, d.name, d.group);
    FileKey(ResKind::Sound, d.file, kFileMax);
    text_ += "}\n";
}

void ResourceScript::Music(const FileDecl& d) {
    Head(ResKind::Music, d.name, d.group);
    FileKey(ResKind::Music, d.file, kFileMax);
    text_ += "}\n";
}

// A text is one line with neither group nor braces, so it does not go through Head and records its
// key itself. The value must not contain a line break, which Quoted would note as a problem.
void ResourceScript::Text(const std::string& key, const std::string& value) {
    text_ += "TEXT ";
    Quoted(key, kNameMax, "text key");
    text_ += " ";
    Quoted(value, kTextMax, "text");
    text_ += "\n";
    names_.push_back({ResKind::Text, key});
}

}  // namespace contentgen

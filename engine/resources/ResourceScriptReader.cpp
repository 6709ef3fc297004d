// The resource script grammar: INCLUDEs, entry blocks with per-kind keys,
// and TEXT entries. Unknown tokens are skipped everywhere, so a script with
// keys of the wrong kind or stray words still declares what it can.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/resources/ScriptValues.h"
#include "engine/resources/druxResMgr.h"
#include "engine/resources/druxTokenizer.h"

namespace {

using script::CopyCut;
using script::NextValue;
using script::ParseFloat;
using script::ParseInt;

std::string Lower(const char* s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Maps a top-level token to an empty entry that the caller owns until Declare takes it. Null tells
// ReadScript that the token opens no block; TEXT is absent because it has a form of its own and is
// handled before this call.
RES_ITEM* NewEntry(int tokenKind) {
    switch (tokenKind) {
    case TOK_TEXTURE: return new RES_TEXTURE;
    case TOK_SPRITE: return new RES_SPRITE;
    case TOK_ANIMATION: return new RES_ANIMATION;
    case TOK_ZOT: return new RES_ZOT;
    case TOK_FONT: return new RES_FONT;
    case TOK_SOUND: return new RES_SOUND;
    case TOK_MUSIC: return new RES_MUSIC;
    default: return nullptr;
    }
}

// The file name field of the kinds that have one.
bool FileNameField(RES_ITEM* item, char** field, size_t* size) {
    switch (item->kind) {
    case RESKIND_TEXTURE: *field = static_cast<RES_TEXTURE*>(item)->fileName; *size = sizeof RES_TEXTURE::fileName; return true;
    case RESKIND_ZOT: *field = static_cast<RES_ZOT*>(item)->fileName; *size = sizeof RES_ZOT::fileName; return true;
    case RESKIND_FONT: *field = static_cast<RES_FONT*>(item)->fileName; *size = sizeof RES_FONT::fileName; return true;
    case RESKIND_SOUND: *field = static_cast<RES_SOUND*>(item)->fileName; *size = sizeof RES_SOUND::fileName; return true;
    case RESKIND_MUSIC: *field = static_cast<RES_MUSIC*>(item)->fileName; *size = sizeof RES_MUSIC::fileName; return true;
    // The outputs stay unset here, so a caller may use them only after a true result.
    default: return false;
    }
}

// Points into the entry itself, so what ReadKey writes through it lands in the declaration. Null
// for the other kinds doubles as the test that a sprite key applies.
SpriteFields* SpriteFieldsOf(RES_ITEM* item) {
    if (item->kind == RESKIND_SPRITE) return &static_cast<RES_SPRITE*>(item)->f;
    if (item->kind == RESKIND_ANIMATION) return &static_cast<RES_ANIMATION*>(item)->f;
    return nullptr;
}

// One key of an entry block; keys of other kinds are skipped like any token.
void ReadKey(druxTokenizer& tok, const char* start, RES_ITEM* item, int key) {
    // These pointers are null for the wrong kind and so decide whether a key applies. A key that
    // does not apply reads no value: its "=" and value come back as separate tokens through
    // ReadScript's loop and fall to the default case.
    SpriteFields* sf = SpriteFieldsOf(item);
    auto* anim = item->kind == RESKIND_ANIMATION ? static_cast<RES_ANIMATION*>(item) : nullptr;
    auto* font = item->kind == RESKIND_FONT ? static_cast<RES_FONT*>(item) : nullptr;
    switch (key) {
    case TOK_FILENAME: {
        char* field;
        size_t size;
        if (FileNameField(item, &field, &size)) CopyCut(field, size, NextValue(tok));
        break;
    }
    case TOK_MIPMAP:
        if (item->kind == RESKIND_TEXTURE) {
            NextValue(tok);
            static_cast<RES_TEXTURE*>(item)->mipmap = tok.TokenAsBool();
        }
        break;
    // Inside a block this token is a key naming the texture entry to use; only at the top level
    // does it open an entry of its own.
    case TOK_TEXTURE:
        if (item->kind == RESKIND_SPRITE)
            CopyCut(static_cast<RES_SPRITE*>(item)->texture, sizeof RES_SPRITE::texture, NextValue(tok));
        else if (anim)
            CopyCut(anim->texture, sizeof anim->texture, NextValue(tok));
        break;
    // Each NextValue drops the separator before its number, so "= 0, 0, 32, 32" is eaten as four
    // pairs: "=" 0, "," 0, "," 32, "," 32. The order of the calls is the order in the script.
    case TOK_RECT:
        if (sf) {
            sf->x = ParseFloat(NextValue(tok));
            sf->y = ParseFloat(NextValue(tok));
            sf->w = ParseFloat(NextValue(tok));
            sf->h = ParseFloat(NextValue(tok));
        }
        break;
    case TOK_HOTSPOT:
        if (sf) {
            sf->hotX = ParseFloat(NextValue(tok));
            sf->hotY = ParseFloat(NextValue(tok));
        }
        break;
    case TOK_ZORDER:
        if (sf) sf->z = ParseFloat(NextValue(tok));
        else if (font) font->z = ParseFloat(NextValue(tok));
        break;
    // The list starts from 0 and not from the field's default, so "BLEND = COLORADD" leaves the
    // ALPHABLEND bit clear. Without the key the default stays.
    case TOK_BLEND:
        if (sf) sf->blend = script::ReadBlendList(tok, start, 0);
        else if (font) font->blend = script::ReadBlendList(tok, start, 0);
        break;
    case TOK_COLOR:
        if (sf || font) {
            // Moves the tokenizer onto the value; TokenAsHex then converts the current token, so
            // the returned text is not needed.
            NextValue(tok);
            const auto colour = static_cast<uint32_t>(tok.TokenAsHex());
            if (sf) sf->colour = colour;
            else font->colour = colour;
        }
        break;
    // Takes two values, horizontal then vertical. The second NextValue drops the comma between
    // them.
    case TOK_FLIP:
        if (sf) {
            NextValue(tok);
            sf->flipX = tok.TokenAsBool();
            NextValue(tok);
            sf->flipY = tok.TokenAsBool();
        }
        break;
    case TOK_FRAMES:
        if (anim) anim->frames = ParseInt(NextValue(tok));
        break;
    case TOK_FPS:
        if (anim) anim->fps = ParseFloat(NextValue(tok));
        break;
    case TOK_MODE:
        if (anim) anim->mode = script::ReadModeList(tok, start, 0);
        break;
    case TOK_SCALE:
        if (font) font->scale = ParseFloat(NextValue(tok));
        break;
    case TOK_TRACK:
        if (font) font->tracking = ParseFloat(NextValue(tok));
        break;
    case TOK_ROT:
        if (font) font->rotation = ParseFloat(NextValue(tok));
        break;
    default:
        break;
    }
}

}  // namespace

// Reads one script and, through ReadScript, calls itself for each INCLUDE. A script that cannot be
// read, is nested too deeply or is already being read is passed over silently, and the including
// script carries on.
void druxResMgr::LoadScript(const char* fileName) {
    if (!platform || !fileName) return;
    // The search sources lower-case every name, so "A.zev" and "a.zev" are
    // one script: an include cycle through either spelling is cut here.
    const std::string key = Lower(fileName);
    if (reading_.size() >= size_t(kMaxIncludeDepth) ||
        std::find(reading_.begin(), reading_.end(), key) != reading_.end())
        return;
    int size = 0;
    // Opened under the name as written; the lower-case key serves only the comparison.
    unsigned char* data = platform->ReadWholeFile(fileName, &size);
    if (!data) return;
    // The name stays on the stack only while its file is being read. A script may therefore be
    // included twice in a row, just not from within itself; on the second pass its names are
    // already indexed, and Declare keeps the first ones.
    reading_.push_back(key);
    if (size > 0) ReadScript(reinterpret_cast<char*>(data), size);
    reading_.pop_back();
    // The tokenizer's cursor runs through this buffer, so it can be freed only after ReadScript
    // and its nested includes have returned.
    platform->FreeFileData(data);
}

// Walks the top level of a script. The tokens SPRITE, hero, ",", 2, "{" give a sprite named hero
// in group 2, with the brace skipped as an unknown key; without the comma the brace itself is the
// one dropped token and the group stays 0.
void druxResMgr::ReadScript(char* text, int length) {
    druxTokenizer tok;
    tok.Init(nullptr, text, length);
    const char* const start = text;
    for (int kind = tok.NextToken(); kind != TOK_END; kind = tok.NextToken()) {
        // The included entries are declared at this point, ahead of the rest of this text, which
        // matters because the first declaration of a name wins.
        if (kind == TOK_INCLUDE) {
            if (tok.NextToken() == TOK_END) break;
            const std::string name = tok.text;  // the tokenizer's text changes while the include is read
            LoadScript(name.c_str());
            continue;
        }
        // TEXT has no block, group or "=": the token after the name is the text itself. The name
        // is copied because the next NextToken replaces tok.text.
        if (kind == TOK_TEXT) {
            tok.NextToken();
            const std::string textKey = tok.text;
            tok.NextToken();
            auto* entry = new RES_TEXT;
            entry->SetText(tok.text);
            Declare(entry, textKey.c_str());
            continue;
        }
        RES_ITEM* item = NewEntry(kind);
        if (!item) continue;
        tok.NextToken();
        const std::string name = tok.text;
        tok.NextToken();
        // "," means a group number follows; anything else (normally "{") is dropped.
        if (std::strcmp(tok.text, ",") == 0) {
            tok.NextToken();
            item->group = ParseInt(tok.text);
        }
        // Starting from the header's last token keeps the loop from running when the text already
        // ended there.
        int k = tok.kind;
        // A block ends at its closing brace, or at the end of the text when
        // the brace is missing.
        while (k != TOK_END) {
            k = tok.NextToken();
            if (k == TOK_CLOSE || k == TOK_END) break;
            ReadKey(tok, start, item, k);
        }
        // The entry is handed over only once its block is read, and also when the closing brace
        // was missing, with the keys read so far.
        Declare(item, name.c_str());
        if (k == TOK_END) break;
    }
}

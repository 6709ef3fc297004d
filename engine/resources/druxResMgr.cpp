/*
 * Keeps the declared resources in a list, with an index from kind and name hash to list position,
 * and loads each one when it is first asked for by name or when PreloadNext reaches it. Sprites
 * and animations fetch their texture through the same lookup, so loading one can load another. The
 * manager owns what it hands out: a pointer or handle is good only until ReleaseGroup covers its
 * entry.
 */
#include "engine/resources/druxResMgr.h"

#include <cctype>
#include <filesystem>

#include "engine/draw/druxAnimZOT.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/ResNameHash.h"
#include "engine/resources/ScriptValues.h"

druxResMgr* gResMgr = nullptr;

namespace {

// Kind in the upper 32 bits, hash in the lower. The hash goes through uint32_t because a negative
// one would otherwise sign-extend over the kind: kind 2 with hash -1 gives 0x00000002FFFFFFFF.
uint64_t Key(int kind, int32_t hash) { return uint64_t(uint32_t(kind)) << 32 | uint32_t(hash); }

// What SPRITE and ANIMATION entries set on their new object, in this order:
// the flips come last so that they act on the hot spot as given.
void ApplySpriteFields(druxSprite& sprite, const SpriteFields& f) {
    sprite.hotX = f.hotX;
    sprite.hotY = f.hotY;
    sprite.SetTint(f.colour);
    sprite.SetDepth(f.z);
    sprite.quad.blend = f.blend;
    sprite.ApplyFlip(f.flipX, f.flipY, false);
}

}  // namespace

// The platform must be set up before this, because LoadScript declares nothing without it.
druxResMgr::druxResMgr(const char* scriptName) {
    if (scriptName) LoadScript(scriptName);
}

druxResMgr::~druxResMgr() { ReleaseGroup(-1, false); }

void druxResMgr::MountLocal(const char* name) {
    if (!platform) return;
    std::error_code ec;
    std::filesystem::path path = std::filesystem::current_path(ec);
    if (ec) return;
    // Appending an absolute name replaces the current directory instead of extending it.
    if (name) path /= name;
    platform->MountSource(path.string().c_str(), false);
}

// Takes ownership of the entry. The count before Append is the position the entry is about to get.
// emplace leaves an existing key alone, so a second entry of the same kind and name stays in the
// list, is preloaded and released with its group, but is not found by name.
void druxResMgr::Declare(RES_ITEM* item, const char* name) {
    item->hash = ResNameHash(name);  // the full name, even when the field cuts it
    script::CopyCut(item->name, sizeof item->name, name);
    index_.emplace(Key(item->kind, item->hash), entries_.Count());
    entries_.Append(item);
}

// Matches kind and hash only; the stored name, which may be cut, is not compared.
int druxResMgr::Find(int kind, const char* name) const {
    if (!name) return -1;
    const auto it = index_.find(Key(kind, ResNameHash(name)));
    return it == index_.end() ? -1 : it->second;
}

// Gives 0 both for an undeclared name and for a load that failed.
uintptr_t druxResMgr::Lookup(int kind, const char* name) {
    const int i = Find(kind, name);
    if (i < 0) return 0;
    // A load that failed is tried again on every lookup.
    if (!entries_.Get(i)->Loaded()) LoadEntry(i);
    return entries_.Get(i)->data;
}

TextureHandle druxResMgr::TextureByName(const char* name) {
    return reinterpret_cast<TextureHandle>(Lookup(RESKIND_TEXTURE, name));
}
druxSprite* druxResMgr::SpriteByName(const char* name) {
    return reinterpret_cast<druxSprite*>(Lookup(RESKIND_SPRITE, name));
}
druxAnimation* druxResMgr::AnimationByName(const char* name) {
    return reinterpret_cast<druxAnimation*>(Lookup(RESKIND_ANIMATION, name));
}
druxAnimZOT* druxResMgr::ZOTByName(const char* name) {
    return reinterpret_cast<druxAnimZOT*>(Lookup(RESKIND_ZOT, name));
}
druxBitmapFont* druxResMgr::FontByName(const char* name) {
    return reinterpret_cast<druxBitmapFont*>(Lookup(RESKIND_FONT, name));
}
int druxResMgr::SoundByName(const char* name) { return static_cast<int>(Lookup(RESKIND_SOUND, name)); }
int druxResMgr::MusicByName(const char* name) { return static_cast<int>(Lookup(RESKIND_MUSIC, name)); }

const char* druxResMgr::TextByName(const char* name) {
    const char* text = reinterpret_cast<const char*>(Lookup(RESKIND_TEXT, name));
    // Callers get an empty string and need not test for null.
    return text ? text : "";
}

// Attempts one entry per call, so a loading screen can draw between calls and go on until it gets
// false. True means that an entry was attempted, not that it loaded. Group -1 takes every group.
bool druxResMgr::PreloadNext(int group) {
    for (int i = 0; i < entries_.Count(); ++i) {
        RES_ITEM* item = entries_.Get(i);
        if (item->Loaded() || item->tried || (group != -1 && item->group != group)) continue;
        // Marked before the load, so a failing entry is passed over next time and the calls come
        // to an end.
        item->tried = true;
        LoadEntry(i);
        return true;
    }
    return false;
}

// With keep, the declarations stay and a later lookup loads them afresh; without it, the entries
// are removed as well and their names become unknown. Group -1 covers everything.
void druxResMgr::ReleaseGroup(int group, bool keep) {
    for (int i = 0; i < entries_.Count();) {
        RES_ITEM* item = entries_.Get(i);
        if (group != -1 && item->group != group) {
            ++i;
            continue;
        }
        item->ReleaseData();
        if (keep) {
            ++i;
            continue;
        }
        entries_.RemoveAt(i);
        delete item;
    }
    // Removal shifted the positions the index holds. Rebuilding also brings a duplicate into reach
    // once the entry that hid it is gone.
    if (!keep) RebuildIndex();
}

void druxResMgr::RebuildIndex() {
    index_.clear();
    // In list order, so the earliest of several duplicates wins here as in Declare.
    for (int i = 0; i < entries_.Count(); ++i) {
        const RES_ITEM* item = entries_.Get(i);
        index_.emplace(Key(item->kind, item->hash), i);
    }
}

// Fills data from the entry's declared fields. Where the platform gives a null texture or a 0
// handle, data stays 0 and the entry counts as not loaded.
void druxResMgr::LoadEntry(int index) {
    RES_ITEM* item = Entry(index);
    if (!item || item->Loaded() || !platform) return;
    switch (item->kind) {
    case RESKIND_TEXTURE: {
        auto* t = static_cast<RES_TEXTURE*>(item);
        t->data = reinterpret_cast<uintptr_t>(platform->LoadImageTexture(t->fileName, 0, t->mipmap));
        break;
    }
    case RESKIND_SPRITE: {
        auto* s = static_cast<RES_SPRITE*>(item);
        const SpriteFields& f = s->f;
        // The sprite is built even when its texture is missing. It then counts as loaded, so the
        // texture is not looked up again for it until the entry is released.
        auto* sprite = new druxSprite(TextureByName(s->texture), f.x, f.y, f.w, f.h);
        ApplySpriteFields(*sprite, f);
        s->data = reinterpret_cast<uintptr_t>(sprite);
        break;
    }
    case RESKIND_ANIMATION: {
        auto* a = static_cast<RES_ANIMATION*>(item);
        const SpriteFields& f = a->f;
        auto* anim = new druxAnimation(TextureByName(a->texture), a->frames, a->fps, f.x, f.y, f.w, f.h);
        ApplySpriteFields(*anim, f);
        // Without MODE this is mode 0: the animation plays once and stops.
        anim->ApplyMode(a->mode);
        a->data = reinterpret_cast<uintptr_t>(anim);
        break;
    }
    case RESKIND_ZOT: {
        auto* z = static_cast<RES_ZOT*>(item);
        z->data = reinterpret_cast<uintptr_t>(new druxAnimZOT(z->fileName));
        break;
    }
    case RESKIND_FONT: {
        auto* r = static_cast<RES_FONT*>(item);
        auto* font = new druxBitmapFont(r->fileName);
        font->SetBlend(r->blend);
        font->SetTint(r->colour);
        font->SetDepth(r->z);
        font->scale = r->scale;
        font->rotation = r->rotation;
        font->tracking = r->tracking;
        font->proportion = 1.0f;
        font->lineSpacing = 1.0f;
        r->data = reinterpret_cast<uintptr_t>(font);
        break;
    }
    case RESKIND_SOUND: {
        auto* s = static_cast<RES_SOUND*>(item);
        // Passing through unsigned keeps a negative handle from sign-extending into a 64-bit data;
        // Handle casts it back to int.
        s->data = static_cast<uintptr_t>(static_cast<unsigned>(platform->LoadSound(s->fileName)));
        break;
    }
    case RESKIND_MUSIC: {
        auto* m = static_cast<RES_MUSIC*>(item);
        m->data = static_cast<uintptr_t>(static_cast<unsigned>(platform->OpenMusic(m->fileName)));
        break;
    }
    default:
        break;  // TEXT entries are loaded when declared
    }
}

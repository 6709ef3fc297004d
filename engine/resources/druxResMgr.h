// Every resource a script declares by name: textures, sprites, animations,
// file-described animations, fonts, sounds, music and language texts.
// Declaring costs a record; the object is made on the first lookup (or by
// the loading screen's preload) and owned by the manager until it goes.
//
// Lookups find the first declared entry of a kind by the name's hash; a
// name nobody declared gives null, 0 or "". Objects handed out are shared:
// callers never delete them and copy a sprite or animation to get state of
// their own.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/druxArray.h"
#include "engine/core/druxBasic.h"
#include "engine/platform/DrawRecords.h"
#include "engine/resources/ResItems.h"

class druxResMgr : public druxBasic {
public:
    explicit druxResMgr(const char* scriptName = nullptr);
    druxResMgr(const druxResMgr&) = delete;
    druxResMgr& operator=(const druxResMgr&) = delete;
    ~druxResMgr() override;

    // Mounts the current folder (null) or a folder or archive below it.
    void MountLocal(const char* name);
    // Reads a script and declares its entries; INCLUDEs are read at once,
    // depth first. A script already being read is skipped, so a cycle of
    // includes ends.
    void LoadScript(const char* fileName);

    TextureHandle TextureByName(const char* name);
    druxSprite* SpriteByName(const char* name);
    druxAnimation* AnimationByName(const char* name);
    druxAnimZOT* ZOTByName(const char* name);
    druxBitmapFont* FontByName(const char* name);
    int SoundByName(const char* name);
    int MusicByName(const char* name);
    // Never null: "" for an undeclared key.
    const char* TextByName(const char* name);

    // Loads the first entry of the group (-1: any) that is neither loaded
    // nor tried since its last release; false when none is left.
    bool PreloadNext(int group);
    // Releases the group's entries (-1: all); unless keep they are deleted.
    void ReleaseGroup(int group, bool keep);
    void LoadEntry(int index);

    int Count() const { return entries_.Count(); }
    RES_ITEM* Entry(int index) const { return index >= 0 && index < entries_.Count() ? entries_.Get(index) : nullptr; }

    // Includes nest at most this deep, whatever names they use.
    static constexpr int kMaxIncludeDepth = 16;

private:
    void Declare(RES_ITEM* item, const char* name);
    int Find(int kind, const char* name) const;
    uintptr_t Lookup(int kind, const char* name);
    void RebuildIndex();
    void ReadScript(char* text, int length);

    druxArray<RES_ITEM*> entries_;
    // (kind, hash) -> first entry: the same answer as a scan in declaration
    // order, without scanning for every lookup.
    std::unordered_map<uint64_t, int> index_;
    std::vector<std::string> reading_;  // scripts being read, outermost first
};

// The game's resource manager, set once the main script is read.
extern druxResMgr* gResMgr;

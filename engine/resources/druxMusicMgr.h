// Plays the music tracks of the resource manager by name, with fades, and
// remembers the tracks it started: asking for a track that still plays does
// nothing, and a track can be stopped by name.
#pragma once

#include <string>

#include "engine/core/druxArray.h"
#include "engine/core/druxBasic.h"

class druxResMgr;

struct MusicChannelRecord {
    int music = 0;
    // The full name: a name cut to a fixed field would never compare equal,
    // and every Play would restart the track's fade.
    std::string name;
};

class druxMusicMgr : public druxBasic {
public:
    explicit druxMusicMgr(druxResMgr* resources);
    druxMusicMgr(const druxMusicMgr&) = delete;
    druxMusicMgr& operator=(const druxMusicMgr&) = delete;
    // Forgets the channels; the music itself is neither stopped nor closed.
    ~druxMusicMgr() override;

    // A track still fading out after Stop counts as playing: Play of it
    // then does nothing, and it fades out and stays silent.
    void Play(const char* name, int loop, float fadeMs);
    void Stop(const char* name, float fadeMs);
    // Forgets every channel whose track no longer plays.
    void Purge();

    int ChannelCount() const { return channels_.Count(); }

private:
    druxResMgr* resources_;
    druxArray<MusicChannelRecord*> channels_;
};

// Created by the application's start-up; lives until the process ends.
extern druxMusicMgr* gMusicMgr;

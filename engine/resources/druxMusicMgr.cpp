/*
 * Starts tracks by name through the resource manager and keeps a record of each one started. Play
 * and Stop both purge finished records first, then compare names among the rest.
 */
#include "engine/resources/druxMusicMgr.h"

#include "engine/resources/druxResMgr.h"

druxMusicMgr* gMusicMgr = nullptr;

druxMusicMgr::druxMusicMgr(druxResMgr* resources) : resources_(resources) {}

druxMusicMgr::~druxMusicMgr() {
    for (MusicChannelRecord* c : channels_) delete c;
}

void druxMusicMgr::Purge() {
    // The index advances only past a kept channel, because RemoveAt moves the next one into the
    // freed place.
    for (int i = 0; i < channels_.Count();) {
        MusicChannelRecord* c = channels_.Get(i);
        if (platform && platform->IsMusicPlaying(c->music)) {
            ++i;
            continue;
        }
        channels_.RemoveAt(i);
        delete c;
    }
}

void druxMusicMgr::Play(const char* name, int loop, float fadeMs) {
    if (!name || !platform) return;
    Purge();
    for (const MusicChannelRecord* c : channels_)
        if (c->name == name && platform->IsMusicPlaying(c->music)) return;
    // A name without music gives handle 0 and is recorded all the same; a later Purge drops it
    // once it does not count as playing.
    auto* channel = new MusicChannelRecord{resources_ ? resources_->MusicByName(name) : 0, name};
    channels_.Append(channel);
    platform->StartMusic(channel->music, loop != 0, fadeMs);
}

void druxMusicMgr::Stop(const char* name, float fadeMs) {
    if (!name || !platform) return;
    Purge();
    for (const MusicChannelRecord* c : channels_)
        if (c->name == name) platform->StopMusic(c->music, fadeMs);
}

// The one animated underwater scene that the menus, the map and the levels
// are drawn in front of: a background picture and a list of scene objects,
// loaded by name from "aquariums.ovx", updated and drawn back to front.
//
// Screens use it as:
//   gAquarium->LoadAquarium("map");       // clears, then builds the scene
//   gAquarium->AddObject(new PearlObj(..)); // the scene owns it from now on
//   each frame: gAquarium->Update(dt); ... gAquarium->Draw();
// Objects leave the scene by answering IsFinished (deleted at the next
// Update) or at the next load. A game kind (AQUA_KIND_GAME) is only ever
// taken out of the list, never deleted: its screen adds it again after
// every load. FindByKind gives null when no object of that kind is there.
#pragma once

#include <vector>

#include "aquarium/AquaObj.h"
#include "engine/core/druxBasic.h"

class druxSprite;

class cAquarium : public druxBasic {
public:
    cAquarium() = default;
    cAquarium(const cAquarium&) = delete;
    cAquarium& operator=(const cAquarium&) = delete;
    ~cAquarium() override;

    // Deletes the background and every object but the game kinds.
    void Clear();
    void AddObject(AquaObj* object);
    // Clear, then every block of that name in "aquariums.ovx". A missing
    // file or name leaves the scene empty.
    void LoadAquarium(const char* name);
    // Removes finished objects, sorts back to front, then updates each
    // object that was there before this step.
    void Update(float dt);
    // Background, every shadow, the objects, then the ones on top.
    void Draw();
    AquaObj* FindByKind(int kind) const;

    // Owned; made by the scene file's FON entry.
    druxSprite* background = nullptr;
    // In drawing order after each Update. Games and scene objects walk it
    // and append to it.
    AquaList objects;

private:
    void RemoveFinished();
    void SortBackToFront();
    // Kept between frames so sorting allocates nothing.
    std::vector<float> sortKeys_;
};

// Made by the application's start-up and never deleted.
extern cAquarium* gAquarium;

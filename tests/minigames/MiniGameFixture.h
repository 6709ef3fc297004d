// A headless platform with a scene of its own (gAquarium), a fresh player
// record and the pictures the mini-games name, declared without textures.
// Frames run as the level screen runs them: tweens, the scene, the game's
// tick, with the real input queue.
#pragma once

#include <initializer_list>
#include <string>

#include "aquarium/AquaObj.h"
#include "support/HeadlessEngine.h"
#include "support/ScriptedScene.h"

class cGame;

class MiniGameTest : public ScriptedScene {
protected:
    static constexpr uint32_t kFrameMs = 16;

    void SetUp() override;
    void TearDown() override;

    // "<name>.lvl" in the test's folder.
    void WriteLevel(const std::string& name, const std::string& text) const { Write(name + ".lvl", text); }

    // One frame with these events; the game is in the scene as the level
    // screen puts it there.
    void Step(cGame& game, std::initializer_list<sys::Event> events = {});
    void Steps(cGame& game, int frames);
    // Press and release of the left (or right) button at (x, y), a frame each.
    void Click(cGame& game, float x, float y, int button = 1);
    // Moves there with the button held down, then lets go, two frames a step.
    void Drag(cGame& game, float fromX, float fromY, float toX, float toY);

    // Scene objects of one kind, in scene order.
    template <typename T>
    std::vector<T*> SceneObjects(int kind) const;

    AquaList& Scene() const;
    // A game kind leaves the scene before it goes (the scene never owns it).
    void DropFromScene(const cGame& game) const;
};

template <typename T>
std::vector<T*> MiniGameTest::SceneObjects(int kind) const {
    std::vector<T*> found;
    AquaList& scene = Scene();
    for (int i = 0; i < scene.Count(); ++i)
        if (scene.Get(i)->Kind() == kind) found.push_back(static_cast<T*>(scene.Get(i)));
    return found;
}

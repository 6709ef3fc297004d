// Frames of the mini-games as the level screen runs them (tweens, the
// scene, the game's tick) with the real input queue, over a scene of the
// test's own (gAquarium) and a fresh player record. MiniGamePlay adds this
// to a fixture with a Frame(events, inFrame); MiniGameTest is it over a
// scratch folder with the pictures the games name, declared without
// textures.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "aquarium/AquaObj.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxTween.h"
#include "engine/platform/DRUX_Impl.h"
#include "game/ProfileBlock.h"
#include "game/cGame.h"
#include "support/HeadlessEngine.h"
#include "support/ScriptedScene.h"

template <typename Base>
class MiniGamePlay : public Base {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        Base::SetUp();
        std::memset(&gProfile, 0, sizeof gProfile);
        this->drux().ChangeState(DRUX_STATE_FRAMERATE, 60);
        this->drux().SeedRandom(5);
        gAquarium = new cAquarium();
    }
    void TearDown() override {
        delete gAquarium;  // never the game kinds, which the tests own
        gAquarium = nullptr;
        Base::TearDown();
    }

    AquaList& Scene() const { return gAquarium->objects; }
    // A game kind leaves the scene before it goes (the scene never owns it).
    void DropFromScene(const cGame& game) const {
        for (int i = Scene().Count() - 1; i >= 0; --i)
            if (Scene().Get(i) == &game) Scene().RemoveAt(i);
    }

    // One frame with these events; the game is in the scene as the level
    // screen puts it there.
    void Step(cGame& game, std::initializer_list<sys::Event> events = {}) {
        bool inScene = false;
        for (int i = 0; i < Scene().Count(); ++i) inScene = inScene || Scene().Get(i) == &game;
        if (!inScene) gAquarium->AddObject(&game);
        this->Frame(events, [&] {
            AdvanceTweens(kStep);
            gAquarium->Update(kStep);
            game.Tick(kStep);
        });
    }
    void Steps(cGame& game, int frames) {
        for (int i = 0; i < frames; ++i) Step(game);
    }
    // Press and release of a button at (x, y), a frame each.
    void Click(cGame& game, float x, float y, int button = 1) {
        const int ix = int(x), iy = int(y);
        Step(game, {test::MouseMove(ix, iy), test::ButtonDown(button, ix, iy)});
        Step(game, {test::ButtonUp(button, ix, iy)});
    }
    // Moves there with the left button held down, then lets go.
    void Drag(cGame& game, float fromX, float fromY, float toX, float toY) {
        int x = int(fromX), y = int(fromY);
        Step(game, {test::MouseMove(x, y), test::ButtonDown(1, x, y)});
        for (int i = 1; i <= 8; ++i) {
            x = int(fromX + (toX - fromX) * float(i) / 8.0f);
            y = int(fromY + (toY - fromY) * float(i) / 8.0f);
            Step(game, {test::MouseMove(x, y)});
            Step(game);
        }
        Step(game, {test::ButtonUp(1, int(toX), int(toY))});
    }

    // Scene objects of one kind, in scene order.
    template <typename T>
    std::vector<T*> SceneObjects(int kind) const {
        std::vector<T*> found;
        for (int i = 0; i < Scene().Count(); ++i)
            if (Scene().Get(i)->Kind() == kind) found.push_back(static_cast<T*>(Scene().Get(i)));
        return found;
    }
};

class MiniGameTest : public MiniGamePlay<ScriptedScene> {
protected:
    void SetUp() override;
    // "<name>.lvl" in the test's folder.
    void WriteLevel(const std::string& name, const std::string& text) const { Write(name + ".lvl", text); }
};

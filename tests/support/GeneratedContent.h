// A headless platform open on the generated sample folder, mounted as the
// game mounts it, with its main script read into gResMgr: widgets, buttons
// and dialogs find their sprites and fonts by name as in the game.
//
//   TEST_F(GeneratedContent, Something) {
//       druxSprite* s = gResMgr->SpriteByName("guiButtonOk1");
//       Frame({test::MouseMove(100, 100)}, [&] { ...; });
//   }
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>

#include "support/HeadlessEngine.h"

class druxResMgr;

class GeneratedContent : public HeadlessEngine {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame with these events delivered; inFrame runs inside it, where
    // the frame's input state holds.
    void Frame(std::initializer_list<sys::Event> events, const std::function<void()>& inFrame = {});

    druxResMgr* resources = nullptr;

private:
    std::filesystem::path previous_;
};

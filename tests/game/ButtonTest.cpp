// The game's push button on scripted mouse input, with the generated
// button pictures (OK: 84 x 38).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"
#include "game/Button.h"
#include "support/DrawnQuads.h"
#include "support/GeneratedContent.h"

namespace {

// Holds one button built on the generated pictures and drives it one frame at a time. The tests
// read the button's own flags, sizes and sprites, so a change to those members changes what is
// tested here.
class GameButton : public GeneratedContent {
protected:
    // One frame with the events, the button updated inside it.
    void SetUp() override {
        GeneratedContent::SetUp();
        // The base set-up has to run first: the constructor looks its pictures up through gResMgr
        // and falls back to the placeholder size when that is null.
        button = std::make_unique<Button>();  // with the content's pictures
    }
    void TearDown() override {
        // Goes before the content is torn down, because its sprites draw with the content's
        // textures.
        button.reset();
        GeneratedContent::TearDown();
    }
    // An empty list still runs one update, which is how events queued beforehand get handled.
    void Step(std::initializer_list<sys::Event> events) {
        Frame(events, [&] { button->Update(0.016f); });
    }
    std::unique_ptr<Button> button;
};

// At scale 2 the half sizes are 84 and 38 px, so about (500, 300) the button is hit from x 416 to
// 583 and from y 262 to 337. The points take the outermost pixels inside and the nearest ones
// outside each edge.
TEST_F(GameButton, HitRectangleIsHalfOpenAndScaled) {
    button->SetPosition(500, 300);
    button->SetScale(2);
    const struct {
        int x, y;
        bool inside;
    } points[] = {
        {416, 262, true}, {583, 337, true}, {500, 300, true},  // x - 84 <= mx < x + 84, y - 38 <= my < y + 38
        {584, 300, false}, {500, 338, false}, {415, 300, false}, {500, 261, false},
    };
    for (const auto& p : points) {
        Step({test::MouseMove(p.x, p.y)});
        EXPECT_EQ(button->hovered, p.inside) << p.x << "," << p.y;
    }
    // Half sizes of 0 leave no mx with 500 <= mx < 500, so even the centre misses.
    button->SetScale(0);
    Step({test::MouseMove(500, 300)});
    EXPECT_FALSE(button->hovered) << "scale 0: never hit";
}

// At scale 1 the button covers x 158 to 241 and y 181 to 218, so (210, 190) is on it and (100,
// 100) is off. Where the press began does not matter, but a click is lost if the pointer leaves
// before WasClicked is asked.
TEST_F(GameButton, AClickIsAReleaseOverTheButtonAfterItWasHeldThere) {
    button->SetPosition(200, 200);
    button->SetScale(1);
    using test::ButtonDown, test::ButtonUp, test::MouseMove;
    const struct {
        const char* name;
        std::vector<std::vector<sys::Event>> frames;  // the events of each frame
        bool clicked;
    } cases[] = {
        {"press beside, move on, release",
         {{ButtonDown(1, 100, 100)}, {MouseMove(200, 200)}, {ButtonUp(1, 200, 200)}},
         true},
        {"press on, move off, release",
         {{ButtonDown(1, 200, 200)}, {MouseMove(100, 100)}, {ButtonUp(1, 100, 100)}},
         false},
        {"release on, move off before asking",
         {{ButtonDown(1, 200, 200)}, {ButtonUp(1, 200, 200)}, {MouseMove(100, 100)}},
         false},
        {"press and release on it",
         {{MouseMove(210, 190)}, {ButtonDown(1, 210, 190)}, {ButtonUp(1, 210, 190)}},
         true},
        // Taps: a press and its release both between two frames.
        {"tap on it", {{MouseMove(210, 190)}, {ButtonDown(1, 210, 190), ButtonUp(1, 210, 190)}, {}}, true},
        {"tap with the move in the same frame",
         {{MouseMove(210, 190), ButtonDown(1, 210, 190), ButtonUp(1, 210, 190)}, {}},
         true},
        {"double tap in one frame: one click",
         {{MouseMove(210, 190)},
          {ButtonDown(1, 210, 190), ButtonUp(1, 210, 190), ButtonDown(1, 210, 190, true), ButtonUp(1, 210, 190)},
          {}},
         true},
        {"tap on it, moved off in the next frame",
         {{MouseMove(210, 190)}, {ButtonDown(1, 210, 190), ButtonUp(1, 210, 190)}, {MouseMove(100, 100)}},
         false},
        {"tap beside, then move on",
         {{MouseMove(100, 100)}, {ButtonDown(1, 100, 100), ButtonUp(1, 100, 100)}, {MouseMove(200, 200)}, {}},
         false},
        {"press held on it, then its release and a tap in one frame: one click",
         {{MouseMove(200, 200), ButtonDown(1, 200, 200)},
          {},
          {ButtonUp(1, 200, 200), ButtonDown(1, 200, 200), ButtonUp(1, 200, 200)}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& events : c.frames) {
            // Step takes an initializer list, which a vector cannot become, so the frame's events
            // are queued first and the empty step handles them together.
            for (const sys::Event& e : events) backend().QueueEventNow(e);
            Step({});
        }
        EXPECT_EQ(button->WasClicked(), c.clicked);
        EXPECT_FALSE(button->WasClicked()) << "once per click";
        if (!c.clicked) {
            float mx = 0, my = 0;
            drux().MousePosition(&mx, &my);
            EXPECT_FALSE(button->pressed) << "nothing held";
            // The limits are 200 - 42 and 200 + 42. A case may end unclicked with the pointer on
            // the button, where hovering is right, so only pointers beside it are checked.
            if (mx < 158 || mx >= 242) {
                EXPECT_FALSE(button->hovered) << "off the button every flag is clear";
            }
        }
        // All cases share one button, so each must start with the pointer off it.
        Step({MouseMove(10, 10)});
    }
}

TEST_F(GameButton, DrawsTheHighlightWhileHoveredAndOnePixelLowerWhilePressed) {
    button->SetPosition(300, 200);
    button->SetScale(1);
    // The normal and highlighted pictures are told apart by the v coordinate of their top left
    // corner.
    const float highlightV = button->highlight->quad.v[0].v;
    const struct {
        std::vector<sys::Event> events;
        float top, v;
    } states[] = {
        {{test::MouseMove(10, 10)}, 181, button->normal->quad.v[0].v},
        {{test::MouseMove(300, 200)}, 181, highlightV},
        {{test::ButtonDown(1, 300, 200)}, 182, highlightV},
    };
    // The states build on each other: the pointer stays at (300, 200) for the press. The top is
    // 200 - 19 = 181, or 182 while pressed, and the left edge is 300 - 42 = 258.
    for (const auto& s : states) {
        for (const sys::Event& e : s.events) Step({e});
        const auto quads = test::DrawnQuads(drux(), backend(), [&] { button->Draw(0.5f); });
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].v[0].y, s.top);
        EXPECT_EQ(quads[0].v[0].x, 258.0f) << "centred";
        EXPECT_EQ(quads[0].v[0].v, s.v);
        EXPECT_EQ(quads[0].v[2].colour, 0x7FFFFFFFu) << "alpha 0.5";
    }
}

TEST_F(GameButton, KindsSwapPicturesAndUndeclaredOnesGetAPlaceholder) {
    EXPECT_EQ(button->normal->Texture(), gResMgr->SpriteByName("guiButtonOk1")->Texture()) << "OK by default";
    EXPECT_EQ(button->scale, 0.0f);
    button->SetPosition(40, 50);
    button->SetScale(1.5f);
    // Set by hand, so that SetKind has a flag to clear.
    button->hovered = true;
    button->SetKind(BUTTON_SKIP_TUTOR);
    EXPECT_EQ(button->normal->Texture(), gResMgr->SpriteByName("guiButtonSkipTutorN")->Texture());
    EXPECT_EQ(button->halfWidth, 65.0f);
    EXPECT_EQ(button->normal->hotX, 65.0f) << "centred hot spots";
    EXPECT_EQ(button->highlight->hotY, 20.0f);
    EXPECT_FALSE(button->hovered) << "flags cleared";
    EXPECT_EQ(button->x, 40.0f) << "centre and scale stay";
    EXPECT_EQ(button->scale, 1.5f);
    // Kinds out of range leave the size at the 65 of the kind before.
    for (const int bad : {0, 14, -1}) {
        button->SetKind(bad);
        EXPECT_EQ(button->halfWidth, 65.0f) << bad;
    }

    gResMgr = nullptr;  // nothing declared
    Button bare;
    EXPECT_EQ(bare.halfWidth, Button::kPlaceholderWidth / 2);
    EXPECT_EQ(bare.halfHeight, Button::kPlaceholderHeight / 2);
    // Put back for the tear-down. The checks above are EXPECTs, which do not leave the test on
    // failure, so this line is still reached.
    gResMgr = resources;
}

}  // namespace

// Where the generated level list puts the 80 pearls on the map, measured
// with the pictures as the game draws them: each lies on the open sand of
// the map's background, inside the screen by at least its own size, and
// nothing that rests on the map hides it: the octopus, the heroine where
// she asks about a saved level, and the heroine and the crab waiting by
// each level's pearl in turn (the crab stopping where its walk from the
// previous pearl ends). A pearl that is nearer than one of them is drawn
// over it and stays in sight. The name a hovered pearl shows lies wholly
// on the screen, clear of its edges.
#include <cmath>
#include <string>
#include <vector>

#include "aquarium/AlgaeObj.h"
#include "aquarium/CrabObj.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/OsminogObj.h"
#include "aquarium/PearlObj.h"
#include "aquarium/StaticObj.h"
#include "aquarium/TavrilObj.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/platform/sys/headless/RecordingDevice.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/LevelList.h"
#include "frontend/cMap.h"
#include "support/DrawnBoxes.h"
#include "support/GeneratedContent.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// Where the map puts the octopus, the heroine and the crab when it opens
// (the crab and the heroine wait there while the map asks about a saved
// level), and how it scales the heroine and the pearls.
constexpr float kOctopusX = 112, kOctopusDepth = 900;
constexpr float kStartX = 320, kStartHeight = 130, kStartDepth = -260;
constexpr float kHeroineScale = 0.7f, kPearlScale = 0.7f, kFrontierScale = 1.5f;
// The crab stands this far left of and behind the pearl it is sent to.
constexpr float kCrabLeft = 25, kCrabBehind = 3;
// How far a pearl's name keeps from the screen's edges.
constexpr float kNameMargin = 8;

class MapPearlPlaces : public GeneratedContent {
protected:
    void SetUp() override {
        GeneratedContent::SetUp();
        boxes_ = std::make_unique<test::DrawnBoxes>(drux(), backend());
        scene_.LoadAquarium("map");
        int size = 0;
        unsigned char* text = drux().ReadWholeFile(kLevelListFile, &size);
        ASSERT_NE(text, nullptr);
        levels_ = ParseLevelList(reinterpret_cast<char*>(text), size);
        drux().FreeFileData(text);
    }
    void TearDown() override {
        scene_.Clear();
        gAquariumScale = 1100.0f;
        GeneratedContent::TearDown();
    }

    // Everything a scene object draws over some frames of its own life.
    test::ScreenBox Over(AquaObj& o, int frames) {
        AquaList none;
        test::ScreenBox all;
        for (int f = 0; f < frames; ++f) {
            backend().AdvanceClock(17);
            o.Update(kStep, none);
            all = all.Joined(boxes_->Of([&] { o.Draw(); }).Bounds());
        }
        return all;
    }
    // A pearl at rest, once it has popped up.
    test::ScreenBox Pearl(const LevelRecord& r, float scale) {
        PearlObj pearl(r.pearlX, 0.0f, r.pearlZ, 0, scale, 0, nullptr);
        AquaList none;
        for (int f = 0; f < 90; ++f) pearl.Update(kStep, none);
        return boxes_->Of([&] { pearl.Draw(); }).Bounds();
    }

    cAquarium scene_;
    std::vector<LevelRecord> levels_;
    std::unique_ptr<test::DrawnBoxes> boxes_;
};

// The crab's puppet at rest, in units of its scale from the point it
// stands on: every part over its blinks, talks and scratches, but not the
// bubbles it puffs while it talks, which hide nothing.
struct CrabShape {
    float x1, y1, x2, y2;
    test::ScreenBox At(const CrabObj& crab) const {
        const float s = 0.465f * crab.depthScale;
        return {crab.x + x1 * s, crab.y + y1 * s, crab.x + x2 * s, crab.y + y2 * s};
    }
};

TEST_F(MapPearlPlaces, EveryPearlLiesOnOpenSandInSightOfThePlayer) {
    ASSERT_EQ(levels_.size(), 80u);
    ASSERT_NE(scene_.background, nullptr);

    // The background's texels, to tell the sand from the water and rocks.
    sys::RecordingDevice* rec = backend().Recorder();
    rec->ForgetRecord();
    drux().BeginDraw(nullptr);
    scene_.background->DrawAt(0, 0);
    drux().EndDraw();
    ASSERT_EQ(rec->Draws().size(), 1u);
    const GpuTexture* backTexture = rec->Draws()[0].texture;
    ASSERT_NE(rec->Texels(backTexture), nullptr);
    const std::vector<uint32_t> texels = *rec->Texels(backTexture);
    const int texW = backTexture->width, texH = backTexture->height;
    const VertexRecord b0 = rec->Draws()[0].vertices.at(0), b2 = rec->Draws()[0].vertices.at(2);
    auto sandAt = [&](float x, float y) {
        const int tx = int((b0.u + (x - b0.x) / (b2.x - b0.x) * (b2.u - b0.u)) * float(texW));
        const int ty = int((b0.v + (y - b0.y) / (b2.y - b0.y) * (b2.v - b0.v)) * float(texH));
        const uint32_t c = texels[size_t(ty) * size_t(texW) + size_t(tx)];
        return int(c >> 16 & 0xFF) > int(c & 0xFF) + 8;  // warm sand, not the blue water or ridges
    };

    // What stands on the map's sand, seaweed over its sway.
    std::vector<std::pair<std::string, test::ScreenBox>> scenery;
    for (AquaObj* o : scene_.objects)
        if (dynamic_cast<StaticObj*>(o) || dynamic_cast<AlgaeObj*>(o))
            scenery.push_back({o->Name() ? o->Name() : "seaweed", Over(*o, 330)});
    ASSERT_GE(scenery.size(), 4u);

    OsminogObj octopus(kOctopusX, 0, kOctopusDepth);
    const test::ScreenBox octopusBox = Over(octopus, 120);
    TavrilObj waiting(kStartX, kStartHeight, kStartDepth, kHeroineScale);
    const test::ScreenBox waitingBox = Over(waiting, 100);
    ASSERT_FALSE(octopusBox.Empty() || waitingBox.Empty());

    const druxSprite* bubble = gResMgr->SpriteByName("bubble");
    ASSERT_NE(bubble, nullptr);
    const GpuTexture* bubbleTexture =
        boxes_->Of([&] { const_cast<druxSprite*>(bubble)->DrawAt(100, 100); }).textures.at(0);
    CrabShape crabShape{};
    {
        CrabObj crab(500, 0, 0);
        test::ScreenBox all;
        AquaList none;
        for (int f = 0; f < 60 * 20; ++f) {
            backend().AdvanceClock(17);
            crab.Update(kStep, none);
            all = all.Joined(boxes_->Of([&] { crab.Draw(); }).Without(bubbleTexture).Bounds());
        }
        const float s = 0.465f * crab.depthScale;
        crabShape = {(all.x1 - crab.x) / s, (all.y1 - crab.y) / s, (all.x2 - crab.x) / s, (all.y2 - crab.y) / s};
    }

    std::vector<test::ScreenBox> plain, frontier;
    for (const LevelRecord& r : levels_) {
        plain.push_back(Pearl(r, kPearlScale));
        frontier.push_back(Pearl(r, kFrontierScale));
    }

    for (size_t i = 0; i < levels_.size(); ++i) {
        const test::ScreenBox& p = frontier[i];  // the largest it is ever drawn
        const std::string at = "pearl " + std::to_string(i) + " at " + p.Text();
        const float size = std::max(p.x2 - p.x1, p.y2 - p.y1);
        EXPECT_TRUE(p.x1 >= size && p.y1 >= size && 1024 - p.x2 >= size && 768 - p.y2 >= size) << at << ": margin";
        bool sand = true;
        for (float y = p.y1; y < p.y2; y += 1.0f)
            for (float x = p.x1; x < p.x2; x += 1.0f) sand = sand && sandAt(x, y);
        EXPECT_TRUE(sand) << at << ": on the sand";
        for (const auto& [name, box] : scenery) EXPECT_FALSE(box.Meets(p)) << at << ": under the " << name;
        EXPECT_FALSE(octopusBox.Meets(p)) << at << ": under the octopus at " << octopusBox.Text();
        EXPECT_FALSE(waitingBox.Meets(p)) << at << ": under the heroine waiting at " << waitingBox.Text();
    }

    // Level by level as a player goes: the pearls of the levels played so
    // far and the larger one of the current level are out; the heroine
    // waits above the current pearl and the crab beside it, come from the
    // previous pearl (for the first level from where the map lets it in).
    auto crabTo = [&](CrabObj& crab, const LevelRecord& r) {
        crab.WalkTo(r.pearlX - kCrabLeft, 0.0f, r.pearlZ + kCrabBehind, false);
        AquaList none;
        for (int f = 0; f < 60 * 15; ++f) crab.Update(kStep, none);
        ASSERT_FALSE(crab.walking);
        crab.Draw();  // its depth scale
    };
    for (size_t c = 0; c < levels_.size(); ++c) {
        const LevelRecord& current = levels_[c];
        CrabObj crab(kStartX, 0, kStartDepth);
        if (c > 0) crab.SetPosition(levels_[c - 1].pearlX - kCrabLeft, 0.0f, levels_[c - 1].pearlZ + kCrabBehind, false);
        crabTo(crab, current);
        const test::ScreenBox crabBox = crabShape.At(crab);
        TavrilObj heroine(current.pearlX, 0.0f, current.pearlZ, kHeroineScale);
        const test::ScreenBox heroineBox = Over(heroine, 100);
        for (size_t i = 0; i <= c; ++i) {
            const test::ScreenBox& p = i == c ? frontier[i] : plain[i];
            const std::string at = "at level " + std::to_string(c) + ", pearl " + std::to_string(i) + " at " + p.Text();
            EXPECT_FALSE(crabBox.Meets(p) && !(levels_[i].pearlZ < crab.z))
                << at << " lies under the crab at " << crabBox.Text() << ", depth " << crab.z;
            EXPECT_FALSE(heroineBox.Meets(p) && !(levels_[i].pearlZ < current.pearlZ))
                << at << " lies under the heroine at " << heroineBox.Text();
        }
    }
}

// A hovered pearl hands the map its level's name and where to show it; the
// map draws it over everything, left-aligned, in "font4" at 0.7.
TEST_F(MapPearlPlaces, EveryPearlsNameLiesOnTheScreen) {
    ASSERT_EQ(levels_.size(), 80u);
    druxBitmapFont* font = gResMgr->FontByName("font4");
    ASSERT_NE(font, nullptr);
    cMap map;
    for (size_t i = 0; i < levels_.size(); ++i) {
        PearlObj pearl(levels_[i].pearlX, 0.0f, levels_[i].pearlZ, int(i), kPearlScale, 0, &map);
        pearl.hovered = true;
        map.tooltipX = -1;
        pearl.Draw();
        ASSERT_NE(map.tooltipX, -1) << "pearl " << i;
        font->scale = 0.7f;
        font->SetTint(0xFFFFFFFFu);
        const test::ScreenBox name = boxes_->Of([&] {
            font->DrawString(float(map.tooltipX), float(map.tooltipY), FONT_ALIGN_LEFT, map.tooltipText.c_str());
        }).Bounds();
        ASSERT_FALSE(name.Empty()) << "pearl " << i;
        EXPECT_TRUE(name.x1 >= kNameMargin && name.y1 >= kNameMargin && name.x2 <= 1024 - kNameMargin &&
                    name.y2 <= 768 - kNameMargin)
            << "pearl " << i << " at x " << levels_[i].pearlX << ": \"" << map.tooltipText << "\" at " << name.Text();
    }
}

}  // namespace

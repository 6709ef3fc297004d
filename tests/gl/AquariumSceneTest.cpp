// Generated aquarium scenes drawn on the OpenGL device (offscreen) at the
// logical size, after a few seconds of life; each frame is left in the
// build folder's artifacts for a person to look at.
#include <filesystem>
#include <fstream>

#include "GlFixture.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/FishObj.h"
#include "aquarium/StaticObj.h"
#include "aquarium/cAquarium.h"
#include "support/GameContent.h"
#include "tools/contentgen/Image.h"

namespace {

class AquariumOnGl : public GlRender {
protected:
    // Runs the scene for `seconds` at 30 frames a second, draws it once
    // more and gives the screen.
    std::vector<uint32_t> Shoot(const char* scene, float seconds) {
        cAquarium aquarium;
        aquarium.LoadAquarium(scene);
        EXPECT_GT(aquarium.objects.Count(), 0) << scene;
        for (int frame = 0; frame < int(seconds * 30.0f); ++frame) {
            backend_->AdvanceClock(33);
            aquarium.Update(1.0f / 30.0f);
        }
        Api()->BeginDraw(nullptr);
        Api()->ClearBuffers(0xFF000000u, true, true, false);
        aquarium.Draw();
        Api()->EndDraw();
        std::vector<uint32_t> shot = Read(0, 0, w_, h_);
        Save(scene, shot);
        return shot;
    }

    void Save(const std::string& scene, const std::vector<uint32_t>& shot) const {
        contentgen::Image image(w_, h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) image.Set(x, y, shot[size_t(y) * size_t(w_) + size_t(x)] | 0xFF000000u);
        const std::filesystem::path dir = std::filesystem::path(TAVRIL_BINARY_DIR) / "artifacts";
        std::filesystem::create_directories(dir);
        const std::vector<uint8_t> png = image.EncodePng();
        const std::filesystem::path out = dir / ("aquarium-" + scene + ".png");
        std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        RecordProperty("screenshot-" + scene, out.string());
    }

    static int Channel(uint32_t argb, int shift) { return int(argb >> shift & 0xFF); }

    std::vector<uint32_t> DrawOnce(cAquarium& scene) {
        Api()->BeginDraw(nullptr);
        Api()->ClearBuffers(0xFF000000u, true, true, false);
        scene.Draw();
        Api()->EndDraw();
        return Read(0, 0, w_, h_);
    }
};

// Pixels of a box around (x, y) that differ between two pictures.
int Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int x, int y, int half) {
    int n = 0;
    for (int j = y - half; j <= y + half; ++j)
        for (int i = x - half; i <= x + half; ++i)
            if (i >= 0 && j >= 0 && i < 1024 && j < 768 && a[size_t(j) * 1024 + size_t(i)] != b[size_t(j) * 1024 + size_t(i)])
                ++n;
    return n;
}

TEST_F(AquariumOnGl, MenuAndLevelScenesLookLikeAnAquarium) {
    Open(1024, 768);
    test::GameContent content;
    ASSERT_TRUE(content.ok) << content.error;
    for (const char* scene : {"mainmenu", "reef"}) {
        const std::vector<uint32_t> shot = Shoot(scene, 4.0f);
        auto at = [&](int x, int y) { return shot[size_t(y) * 1024 + size_t(x)]; };
        // Open water above, blue over red; sand on the floor at the front,
        // red over blue (below the main menu's footer line).
        EXPECT_GT(Channel(at(512, 60), 0), Channel(at(512, 60), 16)) << scene << ": water at the top";
        EXPECT_GT(Channel(at(512, 764), 16), Channel(at(512, 764), 0)) << scene << ": sand at the bottom";
    }
    gAquariumScale = 1100.0f;
}

// A fish in front of a boulder shows over it; one behind it is hidden.
TEST_F(AquariumOnGl, FishShowInFrontOfWhatIsBehindThem) {
    Open(1024, 768);
    test::GameContent content;
    ASSERT_TRUE(content.ok) << content.error;
    cAquarium scene;
    scene.LoadAquarium("reef");
    scene.Clear();
    gAquariumScale = 1100.0f;
    scene.AddObject(new StaticObj("boulder", 500, 0, 300, 1.5f, false));
    const std::vector<uint32_t> rockOnly = DrawOnce(scene);
    // The boulder covers about 275 to 725 across and 410 to 660 down; the
    // fish in front swims over it at screen y 559, the one behind it at 572.
    auto* front = new FishObj("fish1.kux");
    auto* back = new FishObj("fish1.kux");
    for (FishObj* f : {front, back}) {
        f->heading = {1, 0, 0};
        f->time = 0;
    }
    front->x = 420, front->y = 450, front->z = 150;
    back->x = 600, back->y = 60, back->z = 500;
    scene.AddObject(front);
    scene.AddObject(back);
    AquaList none;
    scene.Update(0.0f);  // sorted: back, boulder, front
    const std::vector<uint32_t> withFish = DrawOnce(scene);
    Save("fish-and-boulder", withFish);
    const int frontY = int(DepthToScreen(front->y, front->z)), backY = int(DepthToScreen(back->y, back->z));
    EXPECT_GT(Changed(rockOnly, withFish, 420, frontY, 30), 300) << "the fish in front shows over the rock";
    EXPECT_EQ(Changed(rockOnly, withFish, 600, backY, 30), 0) << "the rock hides the fish behind it";
}

}  // namespace

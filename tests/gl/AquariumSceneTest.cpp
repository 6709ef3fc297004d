// Generated aquarium scenes drawn on the OpenGL device (offscreen) at the
// logical size, after a few seconds of life; each frame is left in the
// build folder's artifacts for a person to look at.
#include <filesystem>
#include <fstream>

#include "GlFixture.h"
#include "aquarium/DepthToScreen.h"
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
};

TEST_F(AquariumOnGl, MenuAndLevelScenesLookLikeAnAquarium) {
    Open(1024, 768);
    test::GameContent content;
    ASSERT_TRUE(content.ok) << content.error;
    for (const char* scene : {"mainmenu", "reef"}) {
        const std::vector<uint32_t> shot = Shoot(scene, 4.0f);
        auto at = [&](int x, int y) { return shot[size_t(y) * 1024 + size_t(x)]; };
        // Open water above, blue over red; sand on the floor at the front,
        // red over blue.
        EXPECT_GT(Channel(at(512, 60), 0), Channel(at(512, 60), 16)) << scene << ": water at the top";
        EXPECT_GT(Channel(at(512, 740), 16), Channel(at(512, 740), 0)) << scene << ": sand at the bottom";
    }
    gAquariumScale = 1100.0f;
}

}  // namespace

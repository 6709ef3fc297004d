// The generated fish drawn in 3-D inside the 2-D frame on OpenGL, the way
// the aquarium draws them: depth-tested against 2-D quads, under their own
// world transform. The frame is left in the build folder as
// artifacts/fish-models.png for a person to look at.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "GlFixture.h"
#include "engine/core/druxTransform.h"
#include "engine/draw/kuxModel.h"
#include "engine/platform/render/Device3D.h"
#include "support/TempFolder.h"
#include "tools/contentgen/content/Content.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kWater = 0xFF1A4A7A, kPanel = 0xFF10A040;

class GlFish : public GlRender {
protected:
    void OpenWithFish() {
        Open(1024, 768);
        contentgen::GameFolder game;
        contentgen::AddFishContent(game);
        for (const char* name : {"fish1", "fish2"}) {
            for (auto [source, ext] : {std::pair{contentgen::Source::Data, ".kux"}, {contentgen::Source::Image, ".png"}}) {
                const std::vector<uint8_t>& bytes = *game.File(source, std::string(name) + ext);
                folder_.Write(std::string(name) + ext, std::string(bytes.begin(), bytes.end()));
            }
        }
        Api()->MountSource(folder_.Path().string().c_str(), false);
    }

    // As a fish draws itself: heading along +x for yaw 0, back up, the
    // model half turned about z.
    void DrawFish(kuxModel& model, float x, float y, float z, float scale, float yaw, float frame) {
        Device3D* device = Api()->Direct3DDevice();
        ASSERT_NE(device, nullptr);
        druxTransform t;
        t.SetRotation(yaw, 0.0f, kPi);
        t.SetScale(scale, scale, scale);
        t.SetTranslation(x, y, z);
        Api()->SetViewTransform(0, 0, 0, 0, 0, 0, 0);
        device->SetTransform(DEVICE_TRANSFORM_WORLD, t.UpdateWorld());
        Api()->EnableDepthTest(true);
        model.Draw(frame);
        Api()->SetViewTransform(0, 0, 0, 0, 0, 0, 0);
        device->SetTransform(DEVICE_TRANSFORM_WORLD, MatrixIdentity());
        Api()->EnableDepthTest(false);
    }

    // A 2-D panel that writes and tests depth.
    void DrawPanel(float x, float y, float w, float h, float z) {
        Api()->EnableDepthTest(true);
        const QuadRecord q = Quad(nullptr, DRUX_BLENDBIT_ALPHABLEND | DRUX_BLENDBIT_ZWRITE, x, y, w, h, kPanel, z);
        Api()->DrawQuad(&q);
        Api()->SetViewTransform(0, 0, 0, 0, 0, 0, 0);
        Api()->EnableDepthTest(false);
    }

    // How many pixels of the rectangle differ from a colour.
    int CountNot(uint32_t colour, int x, int y, int w, int h) {
        int n = 0;
        for (uint32_t p : Read(x, y, w, h)) n += (p | 0xFF000000u) != colour;
        return n;
    }

    void SaveArtifact(const std::string& name) {
        const std::vector<uint32_t> shot = Read(0, 0, w_, h_);
        contentgen::Image image(w_, h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) image.Set(x, y, shot[size_t(y) * size_t(w_) + size_t(x)] | 0xFF000000u);
        const std::filesystem::path folder = std::filesystem::path(TAVRIL_BINARY_DIR) / "artifacts";
        std::filesystem::create_directories(folder);
        const std::vector<uint8_t> png = image.EncodePng();
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        RecordProperty("screenshot", (folder / name).string());
    }

    test::TempFolder folder_;
};

TEST_F(GlFish, FishInFrontOfAndBehindAPanelByDepth) {
    OpenWithFish();
    kuxModel fish1, fish2;
    ASSERT_TRUE(fish1.Load("fish1.kux"));
    ASSERT_TRUE(fish2.Load("fish2.kux"));
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearTarget(kWater);

    // Each panel covers the rear half of a fish swimming right (its tail
    // on the left). In front: the fish is drawn first and the panel, drawn
    // over it, stays behind it. Behind: the panel is drawn first and the
    // fish, drawn over it, is hidden where the panel is.
    const float scale = 4.0f, y = 160.0f;
    const float frontX = 280.0f, behindX = 740.0f;
    DrawFish(fish1, frontX, y, 300.0f, scale, 0.0f, -1.0f);
    DrawPanel(frontX - 130, y - 70, 130, 140, 400.0f);
    DrawPanel(behindX - 130, y - 70, 130, 140, 400.0f);
    DrawFish(fish1, behindX, y, 500.0f, scale, 0.0f, -1.0f);

    // The same fish swimming through their tail beat, right, left and
    // turning toward and away from the viewer.
    for (int i = 0; i < 4; ++i) {
        const float x = 150.0f + 240.0f * float(i), frame = 7.0f * float(i);
        DrawFish(fish1, x, 380.0f, 300.0f, 3.0f, 0.0f, frame);
        DrawFish(fish2, x, 490.0f, 300.0f, 3.0f, kPi, frame);
        DrawFish(fish1, x - 50.0f, 620.0f, 300.0f, 2.5f, i < 2 ? 0.7f : -0.7f, frame);
        DrawFish(fish2, x + 60.0f, 690.0f, 300.0f, 2.5f, i < 2 ? kPi - 0.7f : kPi + 0.7f, frame);
    }
    Api()->EndDraw();
    SaveArtifact("fish-models.png");

    // Along the body, 2 logical units either side of its middle line: the
    // rear from 10 to 50 pixels behind the centre, the head as far ahead.
    const int rearX = -50, headX = 10, bandW = 40, bandY = int(y) - 2, bandH = 4;
    EXPECT_GT(CountNot(kPanel, int(frontX) + rearX, bandY, bandW, bandH), bandW * bandH * 9 / 10)
        << "the fish in front covers the panel";
    EXPECT_EQ(CountNot(kPanel, int(behindX) + rearX, bandY, bandW, bandH), 0) << "the panel covers the fish behind";
    EXPECT_GT(CountNot(kWater, int(behindX) + headX, bandY, bandW, bandH), bandW * bandH * 9 / 10)
        << "the fish behind shows beside the panel";
    EXPECT_EQ(CountNot(kWater, 0, 0, 100, 60), 0) << "nothing drawn far from the fish";
    // Opaque skin: its colour in the middle of the visible head is the
    // skin's, not the water's blended through.
    const uint32_t head = Pixel(int(behindX) + 30, int(y) + 6);
    EXPECT_GT(int(head >> 16 & 0xFF), 150) << std::hex << head << ": the orange fish";
    EXPECT_LT(int(head & 0xFF), 150) << std::hex << head;
}

}  // namespace

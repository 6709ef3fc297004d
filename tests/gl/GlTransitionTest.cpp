// The screen transition's capture on the OpenGL device: a picture drawn
// into the capture and drawn back over the screen must equal the same
// picture drawn on the screen, within 1 per channel, the right way up and
// opaque (the screen has no alpha, so neither has its capture).
#include <memory>

#include "GlFixture.h"
#include "game/cTransition.h"

namespace {

class GlTransition : public GlRender {
protected:
    void DrawPicture(TextureHandle texture) {
        const QuadRecord parts[] = {
            Quad(nullptr, DRUX_BLENDBIT_ALPHABLEND, 0, 0, 1024, 768, 0xFF204080),
            Quad(nullptr, DRUX_BLENDBIT_ALPHABLEND, 0, 0, 128, 64, 0xFF30C050),       // top left
            Quad(nullptr, DRUX_BLENDBIT_ALPHABLEND, 960, 720, 64, 48, 0xFFF0E020),    // bottom right
            Quad(nullptr, DRUX_BLENDBIT_ALPHABLEND, 500, 300, 200, 200, 0x80FF2010),  // see-through red
            Quad(texture, DRUX_BLENDBIT_ALPHABLEND, 100, 500, 256, 128, 0xFFFFFFFF),
        };
        for (const QuadRecord& q : parts) Api()->DrawQuad(&q);
    }
};

TEST_F(GlTransition, CapturedScreenDrawnBackEqualsTheOriginal) {
    Open(1024, 768);
    // A texture with a gradient, so that a flip or a shift shows.
    const TextureHandle gradient = Api()->CreateBlankTexture(256, 128);
    uint32_t* texels = Api()->LockTexturePixels(gradient, false, 0, 0, 0, 0);
    ASSERT_NE(texels, nullptr);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) texels[y * 256 + x] = 0xFF000000u | uint32_t(x) << 16 | uint32_t(y * 2) << 8 | 0x40;
    Api()->UnlockTexturePixels(gradient);

    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearBuffers(0xFF000000, true, true, false);
    DrawPicture(gradient);
    Api()->EndDraw();
    const std::vector<uint32_t> original = Read(0, 0, 1024, 768);

    auto transition = std::make_unique<cTransition>();
    transition->RequestCapture();
    ASSERT_TRUE(transition->BeginCapture());
    DrawPicture(gradient);
    transition->EndCapture();
    EXPECT_FALSE(transition->CaptureRequested());

    // Drawn back at full opacity over white: white would show through
    // wherever the capture kept the see-through quad's alpha.
    transition->Start(TRANSITION_FADE, 1.0f, 0, 0, 0);
    transition->Update(0.0f);
    ASSERT_EQ(transition->Alpha(), 255);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearBuffers(0xFFFFFFFF, true, true, false);
    transition->Draw();
    Api()->EndDraw();
    const std::vector<uint32_t> back = Read(0, 0, 1024, 768);

    int wrong = 0;
    for (size_t i = 0; i < back.size() && wrong < 5; ++i) {
        const ::testing::AssertionResult near = NearColour(back[i], original[i], 1);
        if (!near) {
            ADD_FAILURE() << "at " << i % 1024 << "," << i / 1024 << ": " << near.message();
            ++wrong;
        }
    }
    EXPECT_TRUE(NearColour(Pixel(10, 10), 0xFF30C050, 1)) << "the top left stays at the top left";
    transition.reset();
    Api()->ReleaseTexture(gradient);
}

}  // namespace

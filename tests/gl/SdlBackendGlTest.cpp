// The renderer through the players' own backend (SDL, here on the
// offscreen driver): the window, the GL device and presenting fit together.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/DRUX_Impl.h"

// The 320 by 240 window keeps the 4:3 shape of the 1024 by 768 logical screen, so both axes shrink
// by 0.3125 and a logical position can be turned into a pixel to read back.
TEST(SdlBackendGl, DrawsAFrameThroughTheRealBackend) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The zero keeps a value already set in the environment, while the video driver above is
    // forced.
    setenv("ALSOFT_DRIVERS", "null", 0);
    c_DRUX* drux = AcquireDrux(1);
    gDruxInstance->UseBackend(sys::CreateSdlBackend());
    drux->ChangeState(DRUX_STATE_FULLSCREEN, 0);
    drux->ChangeState(DRUX_STATE_WIDTH, 320);
    drux->ChangeState(DRUX_STATE_HEIGHT, 240);
    drux->ChangeState(DRUX_STATE_DEPTHBUFFER, 1);
    drux->ChangeState(DRUX_STATE_FRAMERATE, -1);
    ASSERT_TRUE(drux->OpenPlatform()) << SDL_GetError();
    GpuDevice* gpu = gDruxInstance->Render().Gpu();
    ASSERT_NE(gpu, nullptr);
    EXPECT_TRUE(gpu->ScreenHasDepth());
    int w = 0, h = 0;
    gDruxInstance->Render().BackBufferSize(&w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);

    ASSERT_TRUE(drux->BeginDraw(nullptr));
    drux->ClearTarget(0xFF000000);
    QuadRecord q{};
    const float x = 512, y = 384, s = 100;
    // The corners run clockwise from the top left. The green is opaque, so alpha blending leaves
    // it pure over the black.
    q.v[0] = {x, y, 0, 0xFF00FF00, 0, 0};
    q.v[1] = {x + s, y, 0, 0xFF00FF00, 1, 0};
    q.v[2] = {x + s, y + s, 0, 0xFF00FF00, 1, 1};
    q.v[3] = {x, y + s, 0, 0xFF00FF00, 0, 1};
    q.blend = DRUX_BLENDBIT_ALPHABLEND;
    drux->DrawQuad(&q);
    drux->EndDraw();  // swaps: the offscreen surface keeps what was drawn
    uint32_t pixels[2] = {};
    ASSERT_TRUE(gpu->ReadScreen({170, 130, 2, 1}, pixels));
    EXPECT_EQ(pixels[0], 0xFF00FF00u) << "inside the quad (logical 512..612 is 160..191 here)";
    // Pixel (10, 10) is logical (32, 32), outside the quad, so it keeps the clear colour.
    ASSERT_TRUE(gpu->ReadScreen({10, 10, 1, 1}, pixels));
    EXPECT_EQ(pixels[0], 0xFF000000u);

    drux->ClosePlatform();
    drux->DropRef();
}

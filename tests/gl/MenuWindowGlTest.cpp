// The options window with its children, dropped in by the game's own menu
// windows on the OpenGL device (offscreen), beside a speech balloon with
// its buttons. The picture is left in the build folder for a person to
// look at: artifacts/menu-window.png.
#include <filesystem>
#include <fstream>

#include "GlFixture.h"
#include "engine/gui/GUIButton.h"
#include "engine/gui/GUISlider.h"
#include "engine/resources/druxMusicMgr.h"
#include "game/Dialog.h"
#include "launch/CApp.h"
#include "launch/MenuWindows.h"
#include "support/GeneratedGameFolder.h"
#include "tools/contentgen/Image.h"

namespace {

// The game with a stand-in screen showing gGuiMgr and a balloon, as the
// options screen over the main menu will; reads the screen on its last
// frame.
class MenuShotApp : public CApp {
public:
    MenuShotApp(int frames, test::GlTestBackend* gl) : framesLeft_(frames), gl_(gl) {}
    bool Startup() override {
        if (!CApp::Startup()) return false;
        balloon = std::make_unique<Dialog>();
        // The options window where a screen would open it: dropped in from
        // below the screen, its values set as the options screen sets them.
        FindMenuWidget<GUIWindow>(OPTIONS_WINDOW)->PlaceAt(300, 900);
        OpenMenuWindow(OPTIONS_WINDOW, 300, 384, 0.4f, 0.4f);
        FindMenuWidget<GUISlider>(OPTIONS_SOUND)->SetValue(0.25f);
        FindMenuWidget<GUIButton>(OPTIONS_FULLSCREEN)->SetChecked(true);
        balloon->Show(1000, 700, DIALOG_YES_NO, 0.7f, 0.7f, "Shall we swim on\nto the next level?");
        return true;
    }
    bool Update(float dt) override {
        CApp::Update(dt);
        gGuiMgr->ProcessFrame(dt);
        balloon->Update(dt);
        return --framesLeft_ <= 0;
    }
    bool Draw() override {
        platform->BeginDraw(nullptr);
        platform->ClearBuffers(0xFF0E3A5C, true, true, false);
        DrawScreens();
        gGuiMgr->Draw();
        balloon->Draw(1.0f);
        platform->EndDraw();
        if (framesLeft_ == 1 && gl_->Gpu()) {
            gl_->DrawableSize(&width, &height);
            shot.assign(size_t(width) * size_t(height), 0);
            gl_->Gpu()->ReadScreen({0, 0, width, height}, shot.data());
        }
        return false;
    }
    ~MenuShotApp() override { balloon.reset(); }

    std::unique_ptr<Dialog> balloon;
    std::vector<uint32_t> shot;
    int width = 0, height = 0;

private:
    int framesLeft_;
    test::GlTestBackend* gl_;
};

TEST(MenuWindowGl, OptionsWindowWithItsChildrenAndABalloon) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    const std::filesystem::path folder = test::GeneratedGameFolder(&error);
    ASSERT_FALSE(folder.empty()) << error;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);

    auto* drux = static_cast<DRUX_Impl*>(AcquireDrux(1));
    auto backend = std::make_unique<test::GlTestBackend>(1024, 768);
    test::GlTestBackend* gl = backend.get();
    drux->UseBackend(std::move(backend));
    // A second of frames: the drop has landed and stopped wobbling.
    auto* app = new MenuShotApp(60, gl);
    EXPECT_TRUE(app->Run(nullptr, "Tavril")) << SDL_GetError();
    const std::vector<uint32_t> shot = app->shot;
    const int w = app->width, h = app->height;
    delete app;
    delete gMusicMgr;
    gMusicMgr = nullptr;
    drux->DropRef();
    std::filesystem::current_path(previous);

    ASSERT_EQ(w, 1024);
    ASSERT_EQ(h, 768);
    ASSERT_EQ(shot.size(), size_t(w) * size_t(h));
    contentgen::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Set(x, y, shot[size_t(y) * size_t(w) + size_t(x)] | 0xFF000000u);
    const std::filesystem::path out = std::filesystem::path(TAVRIL_BINARY_DIR) / "artifacts" / "menu-window.png";
    std::filesystem::create_directories(out.parent_path());
    const std::vector<uint8_t> png = image.EncodePng();
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    RecordProperty("screenshot", out.string());

    // The window at rest at (300, 384), 441 x 390: top-left (79.5, 189).
    auto at = [&](int wx, int wy) { return shot[size_t(189 + wy) * size_t(w) + size_t(79 + wx)]; };
    auto channel = [](uint32_t c, int shift) { return int(c >> shift & 0xFF); };
    const uint32_t frame = at(2, 195), panel = at(220, 300), background = shot[size_t(20) * w + 20];
    EXPECT_GT(channel(frame, 16), 180) << "the gold rim";
    EXPECT_GT(channel(frame, 8), 120);
    EXPECT_GT(channel(panel, 0), channel(panel, 16) + 40) << "deep water inside the frame";
    EXPECT_TRUE(NearColour(background, 0xFF0E3A5C, 2)) << "nothing outside the window";
    // The sound knob at a quarter of its track (window x 90 + 0.25 x 260), red.
    const uint32_t knob = at(90 + 65, 90);
    EXPECT_GT(channel(knob, 16), channel(knob, 0) + 60) << "the red knob where the value puts it";
    const uint32_t music = at(90 + int(0.7f * 260), 180);
    EXPECT_GT(channel(music, 0), channel(music, 16) + 60) << "the blue knob at 0.7";
    // The checked box shows its green mark; the other box none.
    int green = 0, greenOther = 0;
    for (int y = 220; y < 250; ++y)
        for (int x = 110; x < 140; ++x) {
            green += channel(at(x, y), 8) > 180 && channel(at(x, y), 16) < 150;
            greenOther += channel(at(x + 185, y), 8) > 180 && channel(at(x + 185, y), 16) < 150;
        }
    EXPECT_GT(green, 20);
    EXPECT_EQ(greenOther, 0);
    // The mirrored balloon grows left of its point (1000, 700): light blue body.
    const uint32_t body = shot[size_t(700 - 100) * w + 850];
    EXPECT_GT(channel(body, 0), 200);
    EXPECT_GT(channel(body, 16), 150);
}

}  // namespace

#include "aquarium/OysterObj.h"

#include "aquarium/DepthToScreen.h"
#include "aquarium/InternetShortcut.h"
#include "aquarium/SceneSound.h"
#include "engine/draw/druxAnimZOT.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/gui/GUIButton.h"
#include "engine/gui/GUIText2.h"
#include "engine/gui/GUIWindow.h"
#include "engine/gui/druxGUIMgr.h"
#include "engine/resources/druxResMgr.h"

namespace {

// The six choices, left to right, in the order of their ids and reports.
constexpr const char* kChoicePictures[] = {"gui_menu_game", "gui_menu_options", "gui_menu_profile",
                                           "gui_menu_about", "gui_menu_help", "gui_menu_exit"};
constexpr float kFirstChoiceX = 182.0f, kChoiceSpacing = 130.0f, kChoiceY = 628.0f;

druxSprite* Sprite(const char* name) { return gResMgr ? gResMgr->SpriteByName(name) : nullptr; }

}  // namespace

OysterObj::OysterObj()
    : AquaObj(AQUA_KIND_OYSTER), widgets(std::make_unique<druxGUIMgr>()), x(512.0f), y(DepthToScreen(0.0f, 600.0f)),
      z(600.0f), shell(gResMgr ? gResMgr->ZOTByName("oyster") : nullptr), sprite(Sprite("oyster")) {
    // The shell is shared: a new oyster (every visit of the menu) starts it
    // closed again.
    if (shell) {
        shell->play.playing = false;
        shell->ShowFrame(0);
    }
    BuildWidgets();
}

OysterObj::~OysterObj() {
    // The button's copies go before the pictures whose textures they show.
    widgets.reset();
}

void OysterObj::BuildWidgets() {
    window = new GUIWindow(MAINMENU_WINDOW, -1024.0f, -1024.0f, 1024.0f, 768.0f);
    widgets->AddWidget(window);
    for (int i = 0; i < 6; ++i) {
        const std::string base = kChoicePictures[i];
        widgets->AddWidget(new GUIButton(MAINMENU_GAME + i, window, kFirstChoiceX + kChoiceSpacing * float(i),
                                         kChoiceY, Sprite((base + "1").c_str()), Sprite((base + "2").c_str()),
                                         Sprite((base + "3").c_str()), 0, 0, false, -1));
    }
    logoNormal_ = std::make_unique<druxSprite>("fsdata\\logo_na.png", 0.0f, 0.0f);
    logoHover_ = std::make_unique<druxSprite>("fsdata\\logo_a.png", 0.0f, 0.0f);
    auto* logo = new GUIButton(MAINMENU_LOGO, window, 104.0f, 0.0f, logoNormal_.get(), logoHover_.get(), nullptr, 0,
                               0, false, -1);
    logo->hideWhenPictureMissing = true;
    widgets->AddWidget(logo);
    widgets->AddWidget(new GUIText2(MAINMENU_FOOTER, gResMgr ? gResMgr->FontByName("sevilla_decor") : nullptr, window,
                                    512.0f, 672.0f, 0.85f, 0.5f, gResMgr ? gResMgr->TextByName("QRD_CopyLeft") : "",
                                    FONT_ALIGN_CENTRE, true));
    // A new window counts as on screen until its first update finds where
    // it stands, and its children have no place before theirs. The widgets
    // first run when the shell opens, but the scene draws them from its
    // first frame: placed now, the window is known to be out of sight, so
    // nothing of it is drawn until it rises, its children placed in that
    // same update.
    window->Update(0.0f);
}

bool OysterObj::AtWindowFrame() const {
    return !shell || shell->play.frameCount <= kWindowFrame || shell->play.currentFrame == kWindowFrame;
}

bool OysterObj::ShellPlaying() const {
    return shell && shell->play.frameCount > 0 && shell->play.playing && shell->play.Steps();
}

void OysterObj::Update(float dt, AquaList& /*scene*/) {
    if (shell) shell->Advance(dt);
    report = state;
    switch (state) {
    case OYSTER_STATE_APPEAR:
        timer += dt;
        if (timer > kAppearSeconds) {
            state = OYSTER_STATE_OPEN;
            timer = 0.0f;
        }
        break;
    case OYSTER_STATE_OPEN: Open(); break;
    case OYSTER_STATE_OPENING: UpdateOpening(dt); break;
    case OYSTER_STATE_CLOSE: Close(); break;
    case OYSTER_STATE_CLOSING: UpdateClosing(dt); break;
    case OYSTER_STATE_MENU: UpdateMenu(dt); break;
    default: break;  // idle and closed: nothing runs
    }
}

void OysterObj::Open() {
    state = OYSTER_STATE_OPENING;
    if (shell && shell->play.frameCount > 0) {
        shell->ApplyMode(0);  // forward, once
        shell->StartPlaying();
    }
    PlaySceneSound(platform, "ls_splash.ogg");
}

void OysterObj::UpdateOpening(float dt) {
    // Fades out at once, jumps to above the shell and fades in.
    if (AtWindowFrame() && window->motion == 0) window->StartMotion(x + 5.0f, y - 120.0f, WINDOW_MOTION_FADE_JUMP, 2, 100);
    if (!ShellPlaying()) state = OYSTER_STATE_MENU;
    widgets->ProcessFrame(dt);  // clicks while it opens count for nothing
}

void OysterObj::Close() {
    state = OYSTER_STATE_CLOSING;
    if (shell && shell->play.frameCount > 0) {
        shell->ApplyMode(PLAY_REVERSE);
        shell->StartPlaying();
    }
}

void OysterObj::UpdateClosing(float dt) {
    widgets->ProcessFrame(dt);
    // Fades out and jumps a screen higher, out of sight.
    if (AtWindowFrame() && window->motion == 0) window->StartMotion(x + 5.0f, y - 1144.0f, WINDOW_MOTION_FADE_JUMP, 2, 2);
    if (!ShellPlaying()) state = OYSTER_STATE_CLOSED;
}

void OysterObj::UpdateMenu(float dt) {
    const int id = widgets->ProcessFrame(dt);
    if (id >= MAINMENU_GAME && id <= MAINMENU_EXIT) report = OYSTER_CHOICE_GAME + (id - MAINMENU_GAME);
    else if (id == MAINMENU_LOGO && platform) OpenInternetShortcut(*platform, "Website.url");
}

void OysterObj::Draw() {
    if (!platform) return;
    platform->EnableDepthTest(false);
    // The shell stands on the floor at the oyster's place, under its window.
    if (shell) shell->DrawAt(x, y);
    widgets->Draw();
}

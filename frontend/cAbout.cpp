/*
 * Enter loads the scene, music and credit lines, Update advances the roll and watches for the
 * exit, and Draw places and paints the lines. Leave undoes Enter by restoring the menu's scene and
 * music.
 */
#include "frontend/cAbout.h"

#include "aquarium/cAquarium.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/resources/druxMusicMgr.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/CreditsFile.h"
#include "frontend/WholeTextFile.h"
#include "game/Button.h"
#include "game/cTransition.h"
#include "launch/CApp.h"

namespace {

constexpr float kMusicFade = 6.0f;

}  // namespace

cAbout::cAbout(const char* baseName) : baseName_(baseName ? baseName : "") {}

cAbout::~cAbout() = default;

void cAbout::Enter() {
    if (gAquarium) gAquarium->LoadAquarium(baseName_.c_str());
    if (gMusicMgr) gMusicMgr->Play("about", 1, kMusicFade);
    lines.Clear();
    {
        WholeTextFile file((baseName_ + ".txt").c_str());
        if (file.Text()) ReadCredits(BaseName(), file.Text(), file.Length(), lines);
    }
    scroll = 0.0f;
    okButton_ = std::make_unique<Button>();
    okButton_->SetPosition(948.0f, 726.0f);
    okButton_->SetScale(1.0f);
}

bool cAbout::Update(float dt) {
    if (gAquarium) gAquarium->Update(dt);
    if (okButton_) okButton_->Update(dt);
    pulse += 4.0f * dt;
    scroll += kRollSpeed * dt;
    // The roll and scene keep moving during a transition, but Escape and OK are ignored until it
    // ends.
    if (gTransition && gTransition->running) return false;
    const bool ok = okButton_ && okButton_->WasClicked();
    if (platform->KeyWentDown(27) || ok) {
        // The capture comes before the deactivation, while the credits are still the active
        // screen.
        CApp::CaptureScreen(owner);
        owner->DeactivateScreen(id);
        if (gTransition) gTransition->Start(TRANSITION_COLOR, 1.0f, 0.0f, 0.0f, 0);
    }
    return false;
}

bool cAbout::Draw() {
    if (gAquarium) gAquarium->Draw();
    // Runs even without a font, so the roll still restarts when it reports its end. The loop below
    // relies on it leaving a placement for each line.
    if (PlaceCreditsRoll(lines, scroll, pulse, placements_)) scroll = 0.0f;
    druxBitmapFont* font = gResMgr ? gResMgr->FontByName("font4") : nullptr;
    if (font)
        for (int i = 0; i < lines.Count(); ++i) {
            const RollPlacement& p = placements_[size_t(i)];
            font->SetTint(p.colour);
            font->scale = p.scale;
            font->DrawString(512.0f, p.y, FONT_ALIGN_CENTRE, lines.Get(i).text);
        }
    if (okButton_) okButton_->Draw(1.0f);
    return false;
}

void cAbout::Leave() {
    okButton_.reset();
    if (gAquarium) gAquarium->LoadAquarium("mainmenu");
    if (gMusicMgr) gMusicMgr->Play("menu", 1, kMusicFade);
    lines.Clear();
    if (gMusicMgr) gMusicMgr->Stop("about", kMusicFade);
}

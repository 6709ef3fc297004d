/*
 * Plays one ComicLayout: Enter builds the sprites and the button, Update passes presses and clicks
 * to the sequence, and Draw reads the resulting alphas and button scale. The same page and panel
 * indices are used in layout_, pages_ and sequence, so the three must match entry for entry. A
 * non-null button_ marks the screen as entered; without it Update moves only the aquarium and Draw
 * returns at once.
 */
#include "frontend/ComicScreen.h"

#include "aquarium/cAquarium.h"
#include "engine/draw/OpacityTint.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxMusicMgr.h"
#include "engine/resources/druxResMgr.h"
#include "game/Button.h"
#include "game/ProfileBlock.h"
#include "game/cTransition.h"
#include "launch/CApp.h"

namespace {

constexpr float kMusicFade = 6.0f;

// Panels that hold only captions are counted too, because each takes a step.
std::vector<int> PanelCounts(const ComicLayout& layout) {
    std::vector<int> counts;
    for (const ComicPageLayout& page : layout.pages) counts.push_back(int(page.panels.size()));
    return counts;
}

}  // namespace

// The sequence member is declared before layout_ and so is initialized first, while the parameter
// still holds its pages. Declared the other way round, the counts would come from a moved-from
// layout.
ComicScreen::ComicScreen(ComicLayout layout, int nextScreen, int storyFlag)
    : sequence(PanelCounts(layout)), layout_(std::move(layout)), next_(nextScreen), flag_(storyFlag) {}

// Defined here because the header only forward-declares Button and druxSprite, and unique_ptr
// needs the complete types to delete them.
ComicScreen::~ComicScreen() = default;

void ComicScreen::Enter() {
    if (gAquarium) gAquarium->LoadAquarium("AquaIntro");
    if (gMusicMgr) gMusicMgr->Play("about", 1, kMusicFade);
    // The sequence outlives Leave, so a second visit would otherwise start at the step where the
    // last one ended.
    sequence.Restart();
    background_ = std::make_unique<druxSprite>("comix0.jpg", 0.0f, 0.0f, 512.0f, 512.0f);
    pages_.clear();
    for (const ComicPageLayout& layout : layout_.pages) {
        Page page;
        page.picture = std::make_unique<druxSprite>(layout.file, 0.0f, 0.0f);
        // The null entry for a panel without a picture keeps later panels at the same index as in
        // the layout.
        for (const ComicPanel& p : layout.panels)
            page.panels.push_back(p.w > 0.0f ? std::make_unique<druxSprite>(page.picture->Texture(), p.x, p.y, p.w, p.h)
                                             : nullptr);
        pages_.push_back(std::move(page));
    }
    button_ = std::make_unique<Button>();
    // A single page has no page turn to change the button later, so it starts with OK.
    button_->SetKind(layout_.pages.size() > 1 ? BUTTON_NEXT : BUTTON_OK);
    PlaceButton();
}

void ComicScreen::PlaceButton() {
    const float s = sequence.buttonScale;
    // The position shifts with the scale: (998, 746) at scale 0 and (948, 726) at scale 1.
    button_->SetPosition(998.0f - 50.0f * s, 746.0f - 20.0f * s);
    button_->SetScale(s);
}

bool ComicScreen::Update(float dt) {
    if (gAquarium) gAquarium->Update(dt);
    if (!button_) return false;  // not entered
    PlaceButton();
    button_->Update(dt);
    // While a transition runs, neither time nor presses reach the sequence.
    if (gTransition && gTransition->running) return false;
    if (platform->KeyWentDown(DRUX_BUTTON_LEFT)) sequence.Press();
    // InButtonStep is asked after Press, which may just have moved the sequence to the button
    // step.
    switch (sequence.Step(dt, sequence.InButtonStep() && button_->WasClicked())) {
    case ComicSequence::Outcome::None: break;
    // The layouts have at most two pages, so a page turn leads to the last one.
    case ComicSequence::Outcome::PageTurned: button_->SetKind(BUTTON_OK); break;
    case ComicSequence::Outcome::Finished:
        CApp::CaptureScreen(owner);
        owner->ActivateScreen(next_, true);
        owner->DeactivateScreen(id);
        if (gTransition) gTransition->Start(TRANSITION_COLOR, 1.0f, 0.0f, 0.0f, 0);
        // kNoFlag is -1 and must not reach the array as an index.
        if (flag_ != kNoFlag) gProfile.storyFlags[flag_] = 1;
        break;
    }
    return false;
}

void ComicScreen::DrawPage(int page) {
    const ComicPageLayout& layout = layout_.pages[size_t(page)];
    for (size_t i = 0; i < layout.panels.size(); ++i) {
        druxSprite* sprite = pages_[size_t(page)].panels[i].get();
        if (!sprite) continue;
        const ComicPanel& p = layout.panels[i];
        sprite->SetTint(OpacityTint(sequence.Alpha(page, int(i))));
        if (p.toX > 0.0f)
            sprite->DrawStretched(p.atX, p.atY, p.toX, p.toY);
        else
            sprite->DrawAt(p.atX, p.atY);
    }
    // The font is shared, so scale, spacing and tint are set here before drawing and stay set
    // afterwards. Without the font the panels still show, only the captions are left out.
    druxBitmapFont* font = gResMgr ? gResMgr->FontByName("arial_pro") : nullptr;
    if (!font) return;
    font->scale = layout_.captionScale;
    font->lineSpacing = 0.7f;
    for (const ComicCaption& c : layout.captions) {
        // Keeps the alpha byte of the tint and replaces its colour: an alpha byte of 0xFF gives
        // 0xFF002771.
        font->SetTint((OpacityTint(sequence.Alpha(page, c.panel)) & 0xFF000000u) | kCaptionRgb);
        font->DrawString(c.x, c.y, FONT_ALIGN_CENTRE, gResMgr->TextByName(c.key));
    }
}

bool ComicScreen::Draw() {
    if (!button_) return false;
    background_->DrawStretched(0.0f, 0.0f, 1024.0f, 768.0f);
    // Pages go in rising order, so the new page is drawn over the one fading away.
    for (int page = 0; page < sequence.Pages(); ++page)
        if (sequence.PageShown(page)) DrawPage(page);
    if (gAquarium) gAquarium->Draw();
    // Step has changed the scale since Update placed the button, so it is placed again to match
    // the scale drawn.
    PlaceButton();
    button_->Draw(sequence.buttonScale);
    return false;
}

void ComicScreen::Leave() {
    if (gMusicMgr) gMusicMgr->Stop("about", kMusicFade);
    button_.reset();
    pages_.clear();  // each page's panels go before the picture that owns their texture
    background_.reset();
}

// The story comics and the main menu's help pages: a background picture,
// the page pictures cut into panels that fade in one after another with
// their captions, the aquarium scene "AquaIntro" drawn over them, and a
// button growing out of the lower-right corner once a page is shown; on the
// last page it leads to the next screen and sets the screen's story flag.
// A screen keeps nothing between visits.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/druxWidget.h"
#include "frontend/ComicLayout.h"
#include "frontend/ComicSequence.h"

class Button;
class druxSprite;

class ComicScreen : public druxWidget {
public:
    static constexpr int kNoFlag = -1;
    static constexpr uint32_t kCaptionRgb = 0x002771;

    // storyFlag: the index into ProfileBlock::storyFlags set on leaving, or
    // kNoFlag.
    ComicScreen(ComicLayout layout, int nextScreen, int storyFlag);
    ~ComicScreen() override;

    void Enter() override;
    bool Update(float dt) override;
    bool Draw() override;
    void Leave() override;

    // Null outside Enter .. Leave.
    const Button* NextButton() const { return button_.get(); }
    int NextScreen() const { return next_; }

    ComicSequence sequence;

private:
    struct Page {
        std::unique_ptr<druxSprite> picture;  // owns the page texture
        std::vector<std::unique_ptr<druxSprite>> panels;  // on it; null for a panel of captions only
    };

    void PlaceButton();
    void DrawPage(int page);

    ComicLayout layout_;
    int next_;
    int flag_;
    std::unique_ptr<druxSprite> background_;
    std::vector<Page> pages_;
    std::unique_ptr<Button> button_;
};

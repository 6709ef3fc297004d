// The timing of a story or help screen: each page's panels fade in one
// after another, two seconds apart, then the button grows out of the corner;
// a click on it turns to the next page (whose panels fade in while the old
// page and the button fade away together) or, on the last page, finishes.
// A left press shows the current page whole at once; on a later page only
// after half a second in the current step, so the click that turned the page
// does not also skip the new one.
//
// Steps count on over all pages: a page of n panels takes n panel steps and
// one button step, so a five- and a four-panel page run steps 0-4, 5 (Next),
// 6-9 and 10 (OK).
//
//   ComicSequence seq({5, 4});
//   each frame: if (pressed) seq.Press();
//               switch (seq.Step(dt, seq.InButtonStep() && button.WasClicked())) ...
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

class ComicSequence {
public:
    static constexpr float kPanelInterval = 2.0f;  // seconds from one panel's start to the next
    static constexpr float kSkipGuard = 0.5f;      // seconds a later page's step ignores presses
    static constexpr float kFirstAlpha = 0.1f;     // every panel's alpha at the start
    static constexpr float kButtonGrowth = 5.0f;   // button scale per second while it grows
    static constexpr float kButtonFade = 3.0f;     // and while it shrinks on a new page

    enum class Outcome { None, PageTurned, Finished };

    // The panel count of each page; at least one page, a page at least one
    // panel.
    explicit ComicSequence(std::initializer_list<int> panelsPerPage) : ComicSequence(std::vector<int>(panelsPerPage)) {}
    explicit ComicSequence(const std::vector<int>& panelsPerPage);

    // Step 0, timer 0, every alpha at its start, the button at scale 0.
    void Restart();
    // A left-button press this frame, before Step.
    void Press();
    // One frame. buttonClicked is the button's click, taken only while
    // InButtonStep (the caller reads it then, so a click is never dropped).
    Outcome Step(float dt, bool buttonClicked);

    int Pages() const { return int(alphas_.size()); }
    int Panels(int page) const { return int(alphas_[size_t(page)].size()); }
    float Alpha(int page, int panel) const { return alphas_[size_t(page)][size_t(panel)]; }
    // The page whose steps run now (the last one once finished).
    int Page() const;
    bool InButtonStep() const;
    // The current page, and the one before it while it fades away.
    bool PageShown(int page) const;

    int step = 0;
    float timer = 0.0f;        // seconds in the current step
    float buttonScale = 0.0f;  // 0-1: the button's scale and opacity

private:
    int FirstStep(int page) const;  // the page's first panel step
    int ButtonStep(int page) const { return FirstStep(page) + Panels(page); }

    std::vector<std::vector<float>> alphas_;
};

/*
 * Keeps one step counter for all pages and derives the current page, panel and button step from
 * it. In a panel step, Step raises one alpha and lets the timer lead to the next step; in a button
 * step it restarts the timer each frame and waits for the click. Press jumps to the button step,
 * so it belongs before Step in a frame.
 */
#include "frontend/ComicSequence.h"

#include <algorithm>

ComicSequence::ComicSequence(const std::vector<int>& panelsPerPage) {
    // Counts below 1 become one panel, and an empty list one page, so indexing by the current step
    // finds an alpha.
    for (int n : panelsPerPage) alphas_.emplace_back(size_t(std::max(n, 1)), kFirstAlpha);
    if (alphas_.empty()) alphas_.emplace_back(1, kFirstAlpha);
    Restart();
}

void ComicSequence::Restart() {
    step = 0;
    timer = 0.0f;
    buttonScale = 0.0f;
    for (auto& page : alphas_) std::fill(page.begin(), page.end(), kFirstAlpha);
}

// The extra 1 is each page's button step: with pages of 2 and 3 panels, page 1 starts at step 3.
int ComicSequence::FirstStep(int page) const {
    int first = 0;
    for (int p = 0; p < page; ++p) first += Panels(p) + 1;
    return first;
}

int ComicSequence::Page() const {
    for (int p = 0; p < Pages(); ++p)
        if (step <= ButtonStep(p)) return p;
    // Reached once the last button step is passed; InButtonStep is then false and further clicks
    // have no effect until Restart.
    return Pages() - 1;
}

bool ComicSequence::InButtonStep() const { return step == ButtonStep(Page()); }

bool ComicSequence::PageShown(int page) const {
    const int current = Page();
    return page == current || (page == current - 1 && buttonScale > 0.0f);
}

void ComicSequence::Press() {
    const int page = Page();
    if (step >= ButtonStep(page)) return;
    if (page > 0 && !(timer > kSkipGuard)) return;
    auto& alphas = alphas_[size_t(page)];
    std::fill(alphas.begin(), alphas.end(), 1.0f);
    // The timer can keep its old value, since Step clears it in the button step.
    step = ButtonStep(page);
}

ComicSequence::Outcome ComicSequence::Step(float dt, bool buttonClicked) {
    Outcome outcome = Outcome::None;
    const int page = Page();
    if (step < ButtonStep(page)) {
        float& alpha = alphas_[size_t(page)][size_t(step - FirstStep(page))];
        // From 0.1 a panel is opaque after 0.9 seconds, well before the next one starts.
        alpha = std::min(1.0f, alpha + dt);
        if (page > 0) {
            // The old page takes the button's scale as its alpha, so both vanish together, from
            // full scale in a third of a second.
            buttonScale = std::max(0.0f, buttonScale - kButtonFade * dt);
            auto& previous = alphas_[size_t(page - 1)];
            std::fill(previous.begin(), previous.end(), buttonScale);
        }
    } else if (step == ButtonStep(page)) {
        buttonScale = std::min(1.0f, buttonScale + kButtonGrowth * dt);
        timer = 0.0f;  // held: the button waits for its click
        if (buttonClicked) {
            ++step;
            outcome = page + 1 < Pages() ? Outcome::PageTurned : Outcome::Finished;
        }
    }
    timer += dt;
    if (timer > kPanelInterval) {
        ++step;
        timer = 0.0f;
    }
    return outcome;
}

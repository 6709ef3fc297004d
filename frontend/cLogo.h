// The splash pictures, the first screen of every run and the only one
// activated not modal. It shows "logo\logo1.jpg" to "logo\logo5.jpg" (the
// copies the entry point makes) while they exist, then "logo7.jpg" in place
// of the first missing one, each for 3 seconds or until a left click, with a
// wave transition at every change; then it hands over to the loading screen.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/druxWidget.h"

class druxSprite;

class cLogo : public druxWidget {
public:
    static constexpr int kLastCopy = 5;
    static constexpr uint32_t kPictureMs = 3000;

    cLogo();
    ~cLogo() override;

    void Enter() override;
    void Leave() override;
    bool Update(float dt) override;
    bool Draw() override;

    int index = 1;  // of the next picture
    uint32_t shownAt = 0;
    // The first step comes 3 ms after Enter, every later one after 3 s.
    uint32_t showTime = 10000;
    std::unique_ptr<druxSprite> picture;

private:
    void NextPicture();
};

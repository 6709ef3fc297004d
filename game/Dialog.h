// The game's speech balloon: a balloon picture with a text and up to two
// Buttons, opened at a point of the screen, growing in, shown and shrinking
// away. Polled like Button: its owner calls Update and Draw every frame and
// reads Result; anyone may read state to see whether a balloon is open.
//
//   Dialog balloon;                                  // made once, shown many times
//   balloon.Show(300, 500, DIALOG_YES_NO, 0.7f, 0.7f, gResMgr->TextByName("..."));
//   balloon.Update(dt); balloon.Draw(1.0f);          // every frame
//   switch (balloon.Result()) { ... }                // consumes the click
//
// Opened right of the screen centre (x > 512) the balloon is mirrored so it
// grows to the left of its point. Texts are copied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/druxBasic.h"
#include "engine/draw/druxSprite.h"
#include "game/Button.h"

class druxBitmapFont;
class DialogIcons;

enum : int {
    DIALOG_STATE_HIDDEN = 0,  // nothing drawn or updated; any other state is an open balloon
    DIALOG_STATE_OPENING = 1,
    DIALOG_STATE_OPEN = 2,
    DIALOG_STATE_CLOSING = 3,
};

// The kinds, with their buttons and what they do by themselves.
enum : int {
    DIALOG_TEXT = 0,           // no button; closes 5000 ms after Show
    DIALOG_OK = 1,             // OK; counts as clicked from 5000 ms after Show on
    DIALOG_NEXT = 2,           // Next
    DIALOG_YES_NO = 3,         // Yes, No
    DIALOG_CLOSE = 4,          // Close
    DIALOG_HINT = 5,           // no button; once open, closes after 5000 ms or at a left press
    DIALOG_TIMED_UNTIMED = 6,  // Timed, Untimed
    DIALOG_ITEM_LIST = 7,      // a title and item icons with counts (ShowItemList)
    DIALOG_SKIP_NEXT = 8,      // Skip tutorial, Next; closes as DIALOG_HINT
};

enum : int {
    DIALOG_RESULT_NONE = 0,
    DIALOG_RESULT_FIRST = 1,   // the first button was clicked
    DIALOG_RESULT_SECOND = 2,  // the second one
};

class Dialog : public druxBasic {
public:
    static constexpr int kItemKinds = 17;
    static constexpr uint32_t kTimerMs = 5000;

    // Hidden, text scale 1, balloon scale 0.7, both buttons BUTTON_OK.
    Dialog();
    // withIcons: the item list also draws one board piece per kind (the
    // build panel's balloon).
    explicit Dialog(bool withIcons);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    ~Dialog() override;

    // Opens the balloon at (x, y) with the kind's buttons and plays
    // "dialog.ogg". A kind outside 0-8 shows the text without buttons until
    // closed.
    void Show(float x, float y, int kind, float textScale, float balloonScale, const char* text);
    // DIALOG_ITEM_LIST: the title over the non-zero counts, without buttons,
    // timers or sound.
    void ShowItemList(float x, float y, float textScale, float balloonScale, const char* title,
                      const int counts[kItemKinds]);
    void Update(float dt);
    void Draw(float alpha);
    // DIALOG_RESULT_*; reading consumes the click.
    int Result();
    // Opening again with the last text, kind, point and timers.
    void Reopen() { state = DIALOG_STATE_OPENING; }
    void Close() { state = DIALOG_STATE_CLOSING; }
    void Hide() { state = DIALOG_STATE_HIDDEN; }

    druxBitmapFont* font;  // shared "sevilla_decor"; null draws no text
    std::unique_ptr<druxSprite> balloon;  // a copy of "guiDialog"
    Button first, second;
    float x = 0.0f, y = 0.0f;
    float textScale = 1.0f;
    float balloonScale = 0.7f;
    float appear = 1.0f;  // 0 hidden .. 1 fully open; scales sizes and opacity
    uint32_t openStart = 0, openLength = kTimerMs;  // since fully open (hint kinds)
    uint32_t showStart = 0, showLength = kTimerMs;  // since Show (text and OK kinds)
    int state = DIALOG_STATE_HIDDEN;
    int kind = DIALOG_TEXT;
    float hotX = 0.0f, hotY = 0.0f;  // the balloon's, plus its scaled width when mirrored
    float anchorX = -285.0f, anchorY = 5.0f;  // the buttons' centre offset
    bool mirrored = false;
    std::string text;
    std::string title;
    int counts[kItemKinds] = {};

private:
    // The kind's buttons: how many are shown, and the pair's half spacing.
    int ShownButtons(float* offset) const;
    void Open(float x, float y, int kind, float textScale, float balloonScale, const char* text);
    void DrawItems(float scale);
    void DrawButtons(float scale, float alpha);

    std::unique_ptr<DialogIcons> icons_;
};

// The picture puzzle: a picture at the middle of the screen and its pieces
// waiting in a scrollable strip (the tray) below it. The player drags each
// piece onto the picture, where it snaps into place close enough to its
// spot; pieces lying free turn by quarter turns with the right button. Won
// when every piece is placed; the finished picture then fades in.
//
// The tray glides with tweens that write into the pieces. The puzzle's
// tweens are exactly those whose target is a field of one of its pieces:
// it removes them (without their finish step) before it releases or deals
// pieces again and when it goes, and piece records never move while they
// live (the array holds pointers to them).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/cGame.h"
#include "game/puzzle/PieceRecord.h"

class druxSprite;
namespace Callbacks {
class Callback;
}

class cPuzzle : public cGame {
public:
    // The picture as every level draws it, and the tray window.
    static constexpr float kPictureWidth = 755.0f, kPictureHeight = 423.0f;
    static constexpr float kTrayLeft = 195.0f, kTrayRight = 829.0f;
    static constexpr float kTrayPieceHeight = 80.0f;
    static constexpr float kTrayGap = 5.0f;
    // Of a tray piece this much of its width must show to be picked up.
    static constexpr float kPickableShare = 0.9f;

    cPuzzle();
    ~cPuzzle() override;

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    druxVector3 Position() const override { return {512.0f, 680.0f, 350.0f}; }
    AquaExtent Extent() const override { return {64.0f, 960.0f, 600.0f}; }

    void Tick(float dt) override;
    void Start() override { running = visible = true; }
    void Pause() override {
        running = false;
        visible = true;
    }
    bool IsRunning() const override { return running; }
    int Result() override;
    void LoadLevel(const char* levelFile) override;
    // The level can be continued later, dealt anew with the time left.
    void SaveForResume() override;

    // Reads and deals; false (the previous level kept) when unreadable.
    bool ReadLevelFile(const char* fileName);
    // Packs the tray row left to right behind its first piece, clipped to
    // the window; animate glides pieces from index `from` on into place.
    void LayoutTray(bool animate, int from);

    // Picture geometry: its size as read, its origin and the tray's rows.
    float PictureWidth() const;
    float PictureHeight() const;
    int OriginX() const;
    int OriginY() const;
    float TrayTop() const { return 384.0f + PictureHeight() / 2.0f + 20.0f; }
    float TrayBoxTop() const { return 384.0f + PictureHeight() / 2.0f + 10.0f; }

    // Whether the tray row may scroll: right unless its first piece stands
    // inside the window, left unless its last piece is cut at the left and
    // ends short of the window's right end.
    bool MayMoveRight() const;
    bool MayMoveLeft() const;
    // Moves every tray piece by dx and lays the tray out again.
    void ScrollTray(float dx);

    // How many of the puzzle's tweens are running.
    int LiveTweens() const;

    // The deal's seed; the current time unless a test sets its own.
    std::function<unsigned()> dealSeed;

    std::vector<std::unique_ptr<PieceRecord>> pieces;  // in tray order
    int pieceCount = 0;
    int dragged = -1;
    float lastMouseX = 0.0f, lastMouseY = 0.0f;
    int snapTolerance = 0;
    bool buttonHeld = false;
    bool frameShown = true;
    float turnTimer = 0.0f;
    float finishedAlpha = 0.0f;
    bool running = false;
    bool visible = false;

private:
    void Deal();
    void ReleasePieces();
    void RemoveTweens();
    bool OwnsTarget(const float* target) const;
    float GlideTarget(const PieceRecord& p) const;
    Callbacks::Callback* Settled();
    void ClipToWindow(PieceRecord& p) const;
    void FixUpTray();
    void PulseGlow(PieceRecord& p);
    PieceRecord* FirstInTray() const;
    PieceRecord* LastInTray() const;

    // The Tick's steps.
    bool ScrollByArrows();
    bool ScrollByKeys();
    void PickUp(float mx, float my);
    void LeaveTrayOverPicture();
    void Release();
    void ScrollByWheel();
    void Turn(float dt, float mx, float my);

    void DrawFrame();
    void DrawPieces();

    std::unique_ptr<druxSprite> picture_;
    std::unique_ptr<druxSprite> finished_;
    std::string elements_;  // the pieces' file prefix, kept from level to level
    druxSprite* scrollBack_;
    druxSprite* scroll_;
    druxSprite* angleBorder_;
    druxSprite* border_;
};

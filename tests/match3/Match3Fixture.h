// A headless platform for board tests, a clean player record, and boards
// written as pictures: one character per cell, rows of 16, so a test shows
// the board it starts from and the board it expects.
//
//   '#' no cell   '.' playable, empty
//   a star  b blue urchin  c violet urchin  d jellyfish  e oyster
//   m coins  h shell  u wildcard  x box  k key  s chest  r crab
//   n black urchin  B bomb  C clock  G lightning  0 a plain piece
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/druxResMgr.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"
#include "aquarium/AquaObj.h"

class cMatch3Snake;

namespace test {

int PieceKindOf(char c);
char PieceCharOf(int kind);

// Rows of up to 16 characters; what a row or the picture leaves out is '#'.
void SetBoard(cMatch3Snake& board, const std::string& picture);
std::string BoardPicture(const cMatch3Snake& board);
// Only the first rows of a picture, for short boards.
std::string Rows(const std::string& picture, int rows);

}  // namespace test

class Match3Test : public HeadlessEngine {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a level file into the test's folder, found as "<name>.lvl".
    void WriteLevel(const std::string& name, const std::string& text);
    // A resource manager over the test folder with one small animation of
    // each named kind (4 frames of 8 x 8 pixels).
    void DeclareAnimations(std::initializer_list<const char*> names);
    // A resource manager over the test folder with the board's message font
    // (every printable byte) and its praise texts, so praise and pop-ups
    // make their letters.
    void DeclareMessageFont();

    // Runs frames on the real frame loop; each frame ticks and updates the
    // board, as the level screen does.
    void PlayFrames(cMatch3Snake& board, int frames);
    // Presses on the first cell (column, row), moves through the others and
    // releases, two frames per step, then lets the frames run on.
    void DragPath(cMatch3Snake& board, const std::vector<std::pair<int, int>>& cells, int framesAfter = 4);
    // The quads drawn by draw, in order, on the headless recorder.
    std::vector<QuadRecord> QuadsOf(const std::function<void()>& draw);
    // Frame times of the loop, in ms.
    static constexpr int kFrameMs = 16;

    test::TempFolder folder_;
    AquaList scene_;
    std::unique_ptr<druxResMgr> resources_;
};

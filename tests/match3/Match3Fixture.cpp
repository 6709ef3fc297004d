/*
 * Turns text pictures into boards and boards back into pictures, and drives a board through queued
 * mouse events and real frames. SetUp opens the headless platform, resets the global player record
 * and mounts the temporary folder; files written there can then be loaded by name. The two Declare
 * methods write a script into that folder, load it into a manager held by resources_ and point the
 * global gResMgr at it. Both write test.zev and replace the manager, so after a second call only
 * the later declarations count.
 */
#include "Match3Fixture.h"

#include <cstring>

#include "engine/platform/TickCount.h"
#include "engine/platform/sys/headless/RecordingDevice.h"
#include "engine/resources/druxResMgr.h"
#include "game/match3/cMatch3Snake.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"
#include "game/ProfileBlock.h"
#include "support/GlyphFont.h"
#include "tools/contentgen/Image.h"
#include "tools/contentgen/ResourceScript.h"

namespace test {

namespace {

constexpr struct {
    char c;
    int kind;
} kPieceChars[] = {
    {'0', PIECE_NONE}, {'u', PIECE_UNIVERSAL}, {'x', PIECE_BOX}, {'r', PIECE_CRAB}, {'d', PIECE_MEDUZA},
    {'m', PIECE_MONET}, {'h', PIECE_RAKUSKA}, {'k', PIECE_KEY}, {'s', PIECE_SUNDUK}, {'a', PIECE_STAR},
    {'n', PIECE_URCHIN_BLACK}, {'b', PIECE_URCHIN_BLUE}, {'c', PIECE_URCHIN_VIOLET}, {'e', PIECE_USTRICA},
    {'B', PIECE_BOMB}, {'C', PIECE_CLOCK}, {'G', PIECE_GROZA},
};

}  // namespace

// Gives -1 for a character outside the table, '.' and '#' included. That differs from PIECE_NONE,
// which '0' places as a real piece.
int PieceKindOf(char c) {
    for (const auto& p : kPieceChars)
        if (p.c == c) return p.kind;
    return -1;
}

char PieceCharOf(int kind) {
    for (const auto& p : kPieceChars)
        if (p.kind == kind) return p.c;
    return '?';
}

// The pieces go first and the cells are reset right after, so no cell keeps a pointer to a piece
// of the previous board.
void SetBoard(cMatch3Snake& board, const std::string& picture) {
    board.pieces->Clear();
    for (BoardCell& c : board.cells) c = BoardCell();
    int cell = 0;
    for (char ch : picture) {
        if (ch == ' ') continue;
        // Five characters leave cell at 5, and adding 16 - 5 = 11 starts the next row at 16. After
        // a full row the remainder is 0 and nothing is added, so an empty line does not skip a
        // row.
        if (ch == '\n') {
            // A short row: the rest of it has no cells.
            if (cell % kBoardColumns) cell += kBoardColumns - cell % kBoardColumns;
            continue;
        }
        if (cell >= kBoardCells) break;
        BoardCell& c = board.cells[cell];
        c.alpha = c.scale = 1.0f;
        if (ch != '#') c.type = CELL_PLAYABLE;
        const int kind = PieceKindOf(ch);
        // Any other unlisted character acts like '.': the cell is playable and stays empty.
        if (kind >= 0) board.PutPiece(cell, board.pieces->Create(kind));
        ++cell;
    }
}

// Each row takes 17 characters with its newline, so column x of row y is at index 17 * y + x.
std::string BoardPicture(const cMatch3Snake& board) {
    std::string out;
    for (int i = 0; i < kBoardCells; ++i) {
        const BoardCell& c = board.cells[i];
        out += !c.Playable() ? '#' : c.piece ? PieceCharOf(c.piece->Kind()) : '.';
        if (i % kBoardColumns == kBoardColumns - 1) out += '\n';
    }
    return out;
}

std::string Rows(const std::string& picture, int rows) {
    std::string out;
    int row = 0;
    for (size_t i = 0; i < picture.size() && row < rows; ++i) {
        out += picture[i];
        if (picture[i] == '\n') ++row;
    }
    return out;
}

}  // namespace test

void Match3Test::SetUp() {
    backend().SetDesktopSize(1024, 768);
    drux().ChangeState(DRUX_STATE_FRAMERATE, 60);  // frames 16 ms apart, as the game runs
    ASSERT_TRUE(drux().OpenPlatform());
    drux().SeedRandom(12345);
    // The record is global and outlives a test, so scores and shown hints would otherwise carry
    // over into the next one.
    std::memset(&gProfile, 0, sizeof gProfile);
    gProfile.soundVolume = 1.0f;
    gProfile.timeLimit = 300000;
    gProfile.timeLeft = 300000.0f;
    gResMgr = nullptr;
    ASSERT_TRUE(drux().MountSource(folder_.Path().string().c_str(), false));
}

void Match3Test::TearDown() {
    // gResMgr only borrows the manager, so it is cleared before the owner deletes it.
    gResMgr = nullptr;
    resources_.reset();
}

void Match3Test::WriteLevel(const std::string& name, const std::string& text) { folder_.Write(name + ".lvl", text); }

void Match3Test::DeclareAnimations(std::initializer_list<const char*> names) {
    // Four white frames of 8 x 8 side by side, shared by all the animations declared here.
    contentgen::Image sheet(32, 8, 0xFFFFFFFF);
    const std::vector<uint8_t> png = sheet.EncodePng();
    // Built from the byte range because a PNG contains zero bytes, which would cut a C string
    // short.
    folder_.Write("sheet.png", std::string(png.begin(), png.end()));
    contentgen::ResourceScript script("test.zev");
    script.Texture({"sheet", "sheet.png"});
    for (const char* name : names) {
        contentgen::AnimationDecl a;
        a.name = name;
        a.texture = "sheet";
        a.w = a.h = 8;
        a.frames = 4;
        a.fps = 10;
        a.mode = {"LOOP"};
        script.Animation(a);
    }
    folder_.Write("test.zev", script.Source());
    resources_ = std::make_unique<druxResMgr>();
    resources_->LoadScript("test.zev");
    gResMgr = resources_.get();
}

void Match3Test::DeclareMessageFont() {
    folder_.Write("msg.fnt", test::PrintableFontFile(12, 20));
    contentgen::ResourceScript script("test.zev");
    script.Font({"msg_font", "msg.fnt"});
    // All the praises read the same, so a test need not know which one is picked.
    for (const char* key : {"Praising_00", "Praising_01", "Praising_02", "Praising_03", "Praising_04"})
        script.Text(key, "Well done");
    folder_.Write("test.zev", script.Source());
    resources_ = std::make_unique<druxResMgr>();
    resources_->LoadScript("test.zev");
    gResMgr = resources_.get();
}

void Match3Test::PlayFrames(cMatch3Snake& board, int frames) {
    test::RunFrames(drux(), frames, [&] {
        board.Tick(kFrameMs / 1000.0f);
        board.Update(kFrameMs / 1000.0f, scene_);
        return false;
    });
}

// Queues the whole drag ahead with time stamps, then runs the frames that consume it. With five
// cells the press is due after 1 frame, the last move after 9 and the release after 11; 2 * 5 + 2
// = 12 frames cover them before framesAfter. The list must hold at least one cell.
void Match3Test::DragPath(cMatch3Snake& board, const std::vector<std::pair<int, int>>& cells, int framesAfter) {
    uint32_t t = DruxTickCount() + kFrameMs;
    auto at = [&](std::pair<int, int> c, int* x, int* y) {
        *x = int(board.boardX) + 64 * c.first;
        *y = int(board.boardY) + 64 * c.second;
    };
    int x, y;
    at(cells.front(), &x, &y);
    // The move is queued before the press, so the pointer is already on the cell when the button
    // goes down.
    backend().QueueEvent(t, test::MouseMove(x, y));
    backend().QueueEvent(t, test::ButtonDown(1, x, y));
    for (size_t i = 1; i < cells.size(); ++i) {
        t += 2 * kFrameMs;
        at(cells[i], &x, &y);
        backend().QueueEvent(t, test::MouseMove(x, y));
    }
    t += 2 * kFrameMs;
    backend().QueueEvent(t, test::ButtonUp(1, x, y));
    PlayFrames(board, int(2 * cells.size()) + 2 + framesAfter);
}

std::vector<QuadRecord> Match3Test::QuadsOf(const std::function<void()>& draw) {
    sys::RecordingDevice* rec = backend().Recorder();
    // Drops what earlier frames recorded, so that only this call's draws are returned.
    rec->ForgetRecord();
    drux().BeginDraw(nullptr);
    draw();
    drux().EndDraw();
    std::vector<QuadRecord> quads;
    for (const auto& d : rec->Draws()) {
        if (d.kind != DRUX_PRIM_QUADS) continue;
        // Four vertices make a quad; an incomplete group at the end is left out, and an empty draw
        // yields none.
        for (size_t i = 0; i + 3 < d.vertices.size(); i += 4) {
            QuadRecord q{};
            for (int c = 0; c < 4; ++c) q.v[c] = d.vertices[i + size_t(c)];
            q.texture = d.texture;
            q.blend = d.blend;
            quads.push_back(q);
        }
    }
    return quads;
}

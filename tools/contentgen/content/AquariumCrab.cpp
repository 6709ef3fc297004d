// The crab puppet: part pictures that all share one origin (the point on
// the sea floor under the crab), so the puppet draws every part at the same
// spot. Seen from the front: a round shell, a face with two big eyes, a
// mouth, two claws and four pairs of legs, all kept close to the body: on
// the map the crab stands only 25 pixels (at full size) left of the pearl
// it waits by, and must leave the pearl in sight.
#include <algorithm>
#include <cmath>

#include "tools/contentgen/content/AquariumArt.h"

namespace contentgen {

namespace {

// Paints a crab's body parts and animation frames onto one 1024 x 2048 sheet, then declares the
// sprites and animations cut from it and adds four synthesized sounds. Animations() is the table
// behind it all: DrawFrame turns each frame's single number into a drawing in that frame's cell,
// and AddCrabContent reads the same rows and frame counts back for the declarations. The drawing
// helpers share one coordinate system, offsets from the cell origin that CellAt returns, with y
// growing downwards. A change to the grid, origin or table therefore moves both pixels and
// declarations.
constexpr int kFrameW = 240, kFrameH = 112;
// Measured from a cell's top left corner: 104 of the 112 pixels lie above the floor point, which
// leaves 8 below it for the feet.
constexpr float kOriginX = 120, kOriginY = 104;
// Four cells to a row. The last row in use is 17, so 18 rows of 112 take 2016 of the sheet's 2048
// pixels before any spacing.
const FrameGrid kGrid{kFrameW, kFrameH, 4};
// The puppet draws its pupils 20 units apart at 60 above its origin.
constexpr float kLeftEyeX = -1, kRightEyeX = 19, kEyeY = -60;

constexpr uint32_t kShellRed = 0xFFB83A1E, kBodyRed = 0xFFE85A30, kBelly = 0xFFF79064, kDark = 0xFF5A1A10;
constexpr uint32_t kLegRed = 0xFFD04A26;

// Cell origins on the sheet.
struct Cell {
    float x, y;
};
// A frame number past 3 runs on into the next grid row, which is why both X and Y are given the
// frame.
Cell CellAt(int row, int frame) { return {float(kGrid.X(frame)) + kOriginX, float(kGrid.Y(row, frame)) + kOriginY}; }

void Body(Image& img, Cell c) {
    FillEllipse(img, c.x + 9, c.y - 44, 54, 32, kBodyRed);
    FillEllipse(img, c.x + 9, c.y - 30, 38, 15, kBelly);
    for (int i = -2; i <= 2; ++i) img.FillCircle(c.x + 9 + i * 16.0f, c.y - 66 + std::abs(i) * 4.0f, 3, 0x60FFFFFF);
}

void Shell(Image& img, Cell c) {
    FillEllipse(img, c.x + 9, c.y - 52, 66, 38, kShellRed);
    for (int i = 0; i < 7; ++i) {
        const float a = 3.5f + i * 0.4f;
        img.FillCircle(c.x + 9 + std::cos(a) * 54, c.y - 52 + std::sin(a) * 28, 5, 0xFF9C2E16);
    }
}

void Eyes(Image& img, Cell c) {
    // Lids repeats these radii with the 1.5 rim added (11.5 and 13.5). Change both together, or a
    // shut lid will no longer match the eye.
    for (const auto& [ex, r] : {std::pair{kLeftEyeX, 10.0f}, std::pair{kRightEyeX, 12.0f}}) {
        img.FillCircle(c.x + ex, c.y + kEyeY, r + 1.5f, kDark);
        img.FillCircle(c.x + ex, c.y + kEyeY, r, 0xFFFFFFFF);
    }
}

// 0 a closed smile, 1 wide open.
void Mouth(Image& img, Cell c, float open, bool grin) {
    const float mx = c.x + 9, my = c.y - 36;
    // Openings under 0.1 become a curved line, since the ellipse below would still be at least 3
    // pixels tall each way at zero.
    if (open < 0.1f) {
        for (int i = 0; i < 12; ++i) {
            // Twelve steps of 0.2 cover 0.35 to 2.75 radians, the lower part of an ellipse, so the
            // line sags into a smile.
            const float a0 = 0.35f + i * 0.2f, a1 = a0 + 0.2f;
            const float w = grin ? 20.0f : 14.0f;
            Capsule(img, mx + std::cos(a0) * w, my - 6 + std::sin(a0) * 8, mx + std::cos(a1) * w,
                    my - 6 + std::sin(a1) * 8, 1.6f, 1.6f, kDark);
        }
        return;
    }
    const float w = grin ? 20.0f : 13.0f, h = 3.0f + open * (grin ? 10.0f : 8.0f);
    FillEllipse(img, mx, my, w, h, kDark);
    // The tongue's lowest point is at 0.9 of the mouth's half height, which keeps a dark lip
    // beneath it. A plain mouth open 0.5 has h = 7, so the tongue ends at 6.3.
    FillEllipse(img, mx, my + h * 0.45f, w * 0.6f, h * 0.45f, 0xFFE0607A);
}

// amount 0 open, 1 shut: the upper lid comes down over both eyes.
void Lids(Image& img, Cell c, float amount) {
    if (amount <= 0.0f) return;
    for (const auto& [ex, r] : {std::pair{kLeftEyeX, 11.5f}, std::pair{kRightEyeX, 13.5f}}) {
        // The edge travels the eye's full height: amount 0.5 puts it at the centre, 1 at the
        // bottom of the rim.
        const float cx = c.x + ex, cy = c.y + kEyeY, edge = cy - r + amount * 2.0f * r;
        for (int y = int(cy - r) - 1; y <= int(edge); ++y)
            for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x)
                if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= r) img.Blend(x, y, kBodyRed);
        Capsule(img, cx - r * 0.8f, edge, cx + r * 0.8f, edge, 1.2f, 1.2f, kDark);
    }
}

// One pair of legs per side; phase moves the feet back and forth.
void Legs(Image& img, Cell c, float phase, bool front) {
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 2; ++k) {
            const float base = front ? 36.0f + k * 11.0f : 30.0f + k * 12.0f;
            const float hipX = c.x + 9 + side * base, hipY = c.y - (front ? 26.0f : 34.0f) - k * 4.0f;
            const float swing = std::sin(phase + k * 1.6f + (side > 0 ? 0.0f : 3.14f)) * 5.0f;
            const float kneeX = hipX + side * 18.0f + swing * 0.5f, kneeY = hipY - 10.0f + std::max(0.0f, swing) * 0.4f;
            const float footX = kneeX + side * 9.0f + swing, footY = c.y - 2.0f - std::max(0.0f, -swing) * 0.6f;
            Capsule(img, hipX, hipY, kneeX, kneeY, 5.0f, 4.0f, front ? kLegRed : kShellRed);
            Capsule(img, kneeX, kneeY, footX, footY, 4.0f, 1.5f, front ? kLegRed : kShellRed);
        }
    }
}

// A claw on one side: an arm up to a big pincer; open 0 shut, 1 wide.
void Claw(Image& img, Cell c, int side, float lift, float open) {
    const float sx = c.x + 9 + side * 46.0f, sy = c.y - 40.0f;
    const float px = c.x + 9 + side * (70.0f - lift * 5.0f), py = c.y - 62.0f - lift * 22.0f;
    Capsule(img, sx, sy, px, py + 8, 7.0f, 6.0f, kShellRed);
    FillEllipse(img, px, py, 14, 12, kBodyRed);
    const float a = -1.57f + side * (0.35f + open * 0.55f);
    const float b = -1.57f - side * (0.1f + open * 0.35f);
    Capsule(img, px + side * 5, py - 6, px + side * 5 + std::cos(a) * 17, py - 6 + std::sin(a) * 17, 5.5f, 2.0f,
            kBodyRed);
    Capsule(img, px - side * 4, py - 8, px - side * 4 + std::cos(b) * 14, py - 8 + std::sin(b) * 14, 4.5f, 2.0f,
            kShellRed);
}

// The rows of the sheet, top down.
enum Row {
    ROW_PARTS = 0,
    ROW_SMILE1 = 1,
    ROW_SMILE2 = 2,
    ROW_SMILE3 = 4,
    ROW_BLINK = 6,
    ROW_WALK1 = 8,
    ROW_WALK2 = 10,
    ROW_CLAW1 = 12,
    ROW_CLAW2 = 14,
    ROW_CLAW3 = 16,
    ROW_CLAW4 = 17,
};

struct CrabAnimation {
    const char* name;
    int row;
    // The meaning depends on the row, as DrawFrame's switch decides; the length is also the
    // declared frame count.
    std::vector<float> frames;  // each frame's one value (opening, lid, phase ...)
    float fps;
    bool loop;
};

const std::vector<CrabAnimation>& Animations() {
    static const std::vector<CrabAnimation> list = {
        {"crab_smile1", ROW_SMILE1, {0.0f, 0.5f, 0.2f, 0.0f}, 8, false},
        {"crab_smile2", ROW_SMILE2, {0.0f, 0.7f, 0.3f, 1.0f, 0.4f, 0.8f, 0.2f, 0.0f}, 10, false},
        {"crab_smile3", ROW_SMILE3, {0.0f, 1.0f, 0.6f, 1.0f, 0.7f, 0.0f}, 8, false},
        {"crab_morganie1", ROW_BLINK, {0.0f, 0.5f, 1.0f, 0.5f, 0.0f}, 16, false},
        {"crab_walk1", ROW_WALK1, {0, 1, 2, 3, 4, 5}, 10, true},
        {"crab_walk2", ROW_WALK2, {0, 1, 2, 3, 4, 5}, 10, true},
        {"crab_claw1", ROW_CLAW1, {0.2f, 0.8f, 0.0f, 0.9f, 0.0f, 0.2f}, 8, false},
        {"crab_claw2", ROW_CLAW2, {0.2f, 0.8f, 0.0f, 0.9f, 0.0f, 0.2f}, 8, false},
        {"crab_claw3", ROW_CLAW3, {0.15f, 0.25f, 0.3f, 0.2f}, 4, false},
        {"crab_claw4", ROW_CLAW4, {0.15f, 0.25f, 0.3f, 0.2f}, 4, false},
    };
    return list;
}

// f must be below a.frames.size(), as the index is not checked.
void DrawFrame(Image& img, const CrabAnimation& a, int f) {
    const Cell c = CellAt(a.row, f);
    const float v = a.frames[size_t(f)];
    switch (a.row) {
    case ROW_SMILE1:
    case ROW_SMILE2: Mouth(img, c, v, false); break;
    case ROW_SMILE3: Mouth(img, c, v, true); break;
    case ROW_BLINK: Lids(img, c, v); break;
    // Six steps of a sixth of a turn: a seventh frame would equal the first, so the loop closes
    // without a jump.
    case ROW_WALK1: Legs(img, c, v * 6.2831853f / 6.0f, true); break;
    // The extra radian keeps the back legs out of step with the front ones.
    case ROW_WALK2: Legs(img, c, v * 6.2831853f / 6.0f + 1.0f, false); break;
    // Values above 0.5 also raise the claw fully, so it snaps open at the top and sinks to 0.6 as
    // it closes.
    case ROW_CLAW1: Claw(img, c, 1, v > 0.5f ? 1.0f : 0.6f, v); break;
    case ROW_CLAW2: Claw(img, c, -1, v > 0.5f ? 1.0f : 0.6f, v); break;
    case ROW_CLAW3: Claw(img, c, 1, 0.0f, v); break;
    case ROW_CLAW4: Claw(img, c, -1, 0.0f, v); break;
    default: break;
    }
}

// Chirps of a small voice: square blips gliding in pitch.
Pcm Voice(unsigned seed, int syllables, float base) {
    std::vector<Note> notes;
    for (int i = 0; i < syllables; ++i) {
        const float pitch = base * (1.0f + 0.25f * float((seed * 7 + unsigned(i) * 5) % 5) / 4.0f);
        // Each blip lasts 0.08 s of its 0.11 s slot, leaving a short gap between syllables. The
        // quieter triangle, a fifth higher, starts 0.03 s late and ends with it.
        notes.push_back({0.11f * i, 0.08f, pitch, 0.25f, Wave::Square});
        notes.push_back({0.11f * i + 0.03f, 0.05f, pitch * 1.5f, 0.12f, Wave::Triangle});
    }
    return Render(notes, 0.11f * syllables + 0.2f, 22050, 1);
}

Pcm Scratch() {
    std::vector<Note> notes;
    // The last burst ends at 0.32 s, within the 0.5 s rendered.
    for (int i = 0; i < 5; ++i) notes.push_back({0.07f * i, 0.04f, 3000.0f, 0.3f, Wave::Noise});
    return Render(notes, 0.5f, 22050, 1);
}

}  // namespace

Image CrabPicture() {
    Image img(kFrameW, kFrameH, 0);
    const Cell c{kOriginX, kOriginY};
    Legs(img, c, 0.0f, false);
    Legs(img, c, 1.0f, true);
    Shell(img, c);
    Body(img, c);
    Claw(img, c, 1, 0.0f, 0.2f);
    Claw(img, c, -1, 0.0f, 0.2f);
    Eyes(img, c);
    for (float ex : {kLeftEyeX, kRightEyeX}) img.FillCircle(c.x + ex, c.y + kEyeY, 4.5f, 0xFF1A1020);
    Mouth(img, c, 0.0f, false);
    return img;
}

bool AddCrabContent(GameFolder& game, ResourceScript& script, std::string* error) {
    Image sheet(1024, 2048, 0);
    Body(sheet, CellAt(ROW_PARTS, 0));
    Shell(sheet, CellAt(ROW_PARTS, 1));
    Eyes(sheet, CellAt(ROW_PARTS, 2));
    // The pupil: a dot whose hot spot lies 60 below it, at the origin.
    const int pupilX = kGrid.X(3) + 4, pupilY = 4;
    sheet.FillCircle(pupilX + 8.0f, pupilY + 8.0f, 4.5f, 0xFF1A1020);
    sheet.FillCircle(pupilX + 6.5f, pupilY + 6.5f, 1.3f, 0xFFFFFFFF);
    // The whole table is drawn before the sheet is handed to AddPng.
    for (const CrabAnimation& a : Animations())
        for (int f = 0; f < int(a.frames.size()); ++f) DrawFrame(sheet, a, f);
    game.AddPng(Source::Image, "crab.png", sheet);
    script.Texture({"crabTex", "crab.png"});

    auto part = [&](const char* name, float x, float y, float w, float h, float hx, float hy) {
        SpriteDecl d;
        d.name = name;
        d.texture = "crabTex";
        d.x = x, d.y = y, d.w = w, d.h = h, d.hotX = hx, d.hotY = hy;
        script.Sprite(d);
    };
    // The literal y of 0 relies on ROW_PARTS being the top row; moving that row means changing
    // these calls and pupilY.
    part("crab_telo", float(kGrid.X(0)), 0, kFrameW, kFrameH, kOriginX, kOriginY);
    part("crab_pancyr", float(kGrid.X(1)), 0, kFrameW, kFrameH, kOriginX, kOriginY);
    part("crab_eye2", float(kGrid.X(2)), 0, kFrameW, kFrameH, kOriginX, kOriginY);
    // The hot spot is at y = 8 + 60 = 68, outside the 16 x 16 sprite, so the pupil shares the
    // other parts' origin while remaining a separate picture.
    part("crab_eye1", float(pupilX), float(pupilY), 16, 16, 8, 8 - kEyeY);
    for (const CrabAnimation& a : Animations()) {
        AnimationDecl d;
        d.name = a.name;
        d.texture = "crabTex";
        d.x = 0, d.y = float(kGrid.Y(a.row, 0)), d.w = kFrameW, d.h = kFrameH;
        d.hotX = kOriginX, d.hotY = kOriginY;
        d.frames = int(a.frames.size());
        d.fps = a.fps;
        // Without LOOP the mode list is left empty.
        if (a.loop) d.mode = {"LOOP"};
        script.Animation(d);
    }
    // The first sound that fails stops the chain and returns false; the sheet and its declarations
    // have already been added by then.
    return AddOneShot(game, "crab_voice_1.ogg", Voice(1, 6, 520.0f), error) &&
           AddOneShot(game, "crab_voice_2.ogg", Voice(2, 2, 600.0f), error) &&
           AddOneShot(game, "crab_voice_3.ogg", Voice(3, 5, 460.0f), error) &&
           AddOneShot(game, "crab_scratch.ogg", Scratch(), error);
}

}  // namespace contentgen

// The heroine's four poses (ZOT animations on frame sheets) and her sounds.
// She swims facing right; the game mirrors the poses when she comes from
// the right.
#include <algorithm>
#include <cmath>

#include "tools/contentgen/content/AquariumArt.h"

namespace contentgen {

namespace {

constexpr int kCell = 128;

constexpr uint32_t kSkin = 0xFFF6C9A4, kSkinShade = 0xFFE0A880, kHair = 0xFFB5462C, kHairLight = 0xFFD8683E;
constexpr uint32_t kSuit = 0xFF1FA5A0, kSuitLight = 0xFF6FD8CC, kFlipper = 0xFF2D6FD0, kEye = 0xFF2A1A14;

// What changes from frame to frame.
struct Pose {
    float pitch = 0;  // radians, nose down when positive
    float kick = 0;   // leg phase, radians
    float stroke = 0;  // the swimming arm's phase, radians
    float reach = 0;   // 0 swimming stroke, 1 the front arm held out to the hand point
    float hairWave = 0;
};

// Her figure is drawn in units of this many pixels.
constexpr float kScale = 1.2f;

// Draws her with her body's centre at (cx, cy) of the sheet.
void DrawSwimmer(Image& img, float cx, float cy, const Pose& p) {
    const float c = std::cos(p.pitch) * kScale, s = std::sin(p.pitch) * kScale;
    auto at = [&](float x, float y) { return std::pair{cx + x * c - y * s, cy + x * s + y * c}; };
    auto limb = [&](float x0, float y0, float x1, float y1, float r0, float r1, uint32_t colour) {
        const auto [ax, ay] = at(x0, y0);
        const auto [bx, by] = at(x1, y1);
        Capsule(img, ax, ay, bx, by, r0 * kScale, r1 * kScale, colour);
    };
    auto disc = [&](float x, float y, float r, uint32_t colour) {
        const auto [ax, ay] = at(x, y);
        img.FillCircle(ax, ay, r * kScale, colour);
    };

    // Hair streaming back over her shoulders.
    for (int i = 0; i < 10; ++i) {
        const float t = float(i) / 9.0f;
        disc(22.0f - 30.0f * t, -10.0f + 3.0f * std::sin(p.hairWave + t * 4.0f) * t + 2.0f * t, 8.0f - 4.5f * t,
             i % 3 == 0 ? kHairLight : kHair);
    }
    // The back arm lies along her side.
    limb(12, -1, -6, 6 + 2 * std::sin(p.stroke + 3.1f), 3.5f, 3.0f, kSkinShade);
    // Legs, kicking in turn, with flippers.
    for (int leg = 0; leg < 2; ++leg) {
        const float swing = std::sin(p.kick + leg * 3.1416f) * 7.0f;
        const float kneeX = -26.0f, kneeY = 3.0f + swing * 0.5f, footX = -46.0f, footY = 2.0f + swing;
        limb(-8, 2, kneeX, kneeY, 5.5f, 4.2f, leg ? kSkin : kSkinShade);
        limb(kneeX, kneeY, footX, footY, 4.2f, 3.0f, leg ? kSkin : kSkinShade);
        limb(footX, footY, footX - 10.0f, footY + swing * 0.4f, 4.0f, 1.5f, kFlipper);
    }
    // Body in her swimsuit.
    limb(-10, 1, 14, -1, 8.0f, 8.5f, kSuit);
    limb(-6, -2, 10, -4, 2.0f, 2.0f, kSuitLight);
    // Head, face and fringe.
    limb(14, -2, 20, -3, 4.0f, 4.0f, kSkin);
    disc(27, -5, 9.5f, kSkin);
    disc(31, -7, 1.6f, kEye);
    limb(30, -1, 33, -1.5f, 0.9f, 0.9f, 0xFFC8505A);
    disc(24, -12, 6.0f, kHair);
    disc(30, -13, 4.0f, kHairLight);
    // The front arm: a stroke while she swims, held out to the hand point
    // (about 26 right of and 11 below her middle, in figure units) when she
    // reaches.
    const float strokeAngle = 1.2f + 1.4f * std::sin(p.stroke);
    const float reachAngle = 0.8f;
    const float angle = strokeAngle + (reachAngle - strokeAngle) * p.reach;
    const float length = 22.0f - 5.0f * p.reach;
    const float hx = 14.0f + std::cos(angle) * length, hy = -1.0f + std::sin(angle) * length;
    limb(14, -1, hx, hy, 3.8f, 3.0f, kSkin);
    disc(hx, hy, 3.6f, kSkin);
}

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

struct PoseSet {
    const char* name;  // the ZOT entry, and the file and picture base
    int frames;
    float fps;
    std::vector<std::string> mode;
    float hotX, hotY;
    Pose (*pose)(int frame, int frames);
};

Pose SwimFrame(int f, int n) {
    const float t = float(f) / float(n) * 6.2831853f;
    return {0.0f, t, t, 0.0f, t};
}

// Frame 35 - distance / 20: she reaches out as she comes near, the arm at
// the hand point by frame 34.
Pose ApproachFrame(int f, int) {
    const float t = float(f);
    return {0.0f, t * 0.7f, t * 0.35f, Smooth((t - 8.0f) / 26.0f), t * 0.5f};
}

// Reaching down, taking the pearl, then turning to go with it.
Pose PickupFrame(int f, int n) {
    const float t = float(f);
    const float lift = Smooth((t - 30.0f) / float(n - 30));
    return {0.08f * std::sin(t * 0.2f) - 0.25f * lift, t * 0.3f, 0.0f, 1.0f, t * 0.3f};
}

Pose CarryFrame(int f, int n) {
    const float t = float(f) / float(n) * 6.2831853f;
    return {-0.1f, t, 0.0f, 1.0f, t};
}

const PoseSet kPoses[] = {
    {"venka0", 8, 10, {}, 74, 64, SwimFrame},
    {"venka1", 36, 10, {}, 74, 60, ApproachFrame},
    {"venka2", 40, 20, {"FWD", "NOLOOP"}, 74, 60, PickupFrame},
    {"venka3", 8, 12, {}, 74, 60, CarryFrame},
};

Pcm Whoosh() { return Sweep(900.0f, 250.0f, 0.5f, Wave::Noise, 0.35f, 22050); }

Pcm Chime(const std::vector<float>& notes, float step) {
    std::vector<Note> list;
    for (size_t i = 0; i < notes.size(); ++i) list.push_back({step * float(i), 0.35f, notes[i], 0.3f});
    return Render(list, step * float(notes.size()) + 0.4f, 22050, 1);
}

}  // namespace

bool AddHeroineContent(GameFolder& game, ResourceScript& script, std::string* error) {
    for (const PoseSet& set : kPoses) {
        // One sheet per pose, eight frames across.
        const int rows = (set.frames + 7) / 8;
        int sheetH = kCell;
        while (sheetH < rows * kCell) sheetH *= 2;
        Image sheet(8 * kCell, sheetH, 0);
        ZotAnimation zot;
        zot.pictureBase = std::string(set.name) + "_";
        zot.originX = set.hotX;
        zot.originY = set.hotY;
        zot.fps = set.fps;
        zot.mode = set.mode;
        for (int f = 0; f < set.frames; ++f) {
            const int x = (f % 8) * kCell, y = (f / 8) * kCell;
            DrawSwimmer(sheet, x + set.hotX, y + set.hotY, set.pose(f, set.frames));
            zot.frames.push_back({0, 0, 0, float(x), float(y), float(kCell), float(kCell)});
        }
        const std::string file = std::string(set.name) + ".zot";
        game.AddZot(Source::Image, file, zot, {sheet});
        script.Zot({set.name, file});
    }
    return AddOneShot(game, "4.ogg", Whoosh(), error) &&
           AddOneShot(game, "3.ogg", Chime({MidiToHz(76), MidiToHz(83), MidiToHz(88)}, 0.07f), error) &&
           AddOneShot(game, "5.ogg", Chime({MidiToHz(72), MidiToHz(76), MidiToHz(79), MidiToHz(84)}, 0.09f), error);
}

}  // namespace contentgen

// The aquarium scenes: "aquariums.ovx" with the menu, map, story and credits
// scenes and the level scenes, each a mood of its own; the backgrounds,
// scenery, light, seaweed and bubbles they name; the crab and the heroine
// (in files of their own).
#include <algorithm>
#include <cmath>

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/content/AquariumArt.h"
#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/LevelScenes.h"
#include "tools/contentgen/content/MapLevels.h"

namespace contentgen {

namespace {

constexpr float kTau = 6.2831853f;
// The credits' scene: every fish, whole, below the roll.
constexpr float kCreditsScale = 16000.0f;

// ---------------------------------------------------------------- water

// What makes one scene look unlike another.
struct Mood {
    uint32_t waterTop, waterBottom;  // the open water, top to the horizon
    uint32_t light;                  // colour of the shafts of light
    float shafts;                    // their strength, 0..1
    uint32_t farRocks, nearRocks;    // the two ridges on the horizon
    float ridgeY;                    // screen y of the far ridge
    uint32_t sandFar, sandNear, sandLight;
    // Keep this at least 110 below ridgeY. The near ridge dips to ridgeY + 55 + 35 + 14 = ridgeY +
    // 104 and the sand rises to floorY - 6, so a smaller gap lets the sand swallow the ridge in
    // places. The tightest mood, kDeepMood, has 580 - 460 = 120.
    float floorY;  // where the sea floor begins
    float phase;   // shifts every wave so no two scenes share their shapes
};

// A background of 1024 x 768 on a 1024 x 1024 surface (the rows below the
// screen repeat the last one).
Image Background(const Mood& m) {
    // Each pixel is built from back to front: water, light shafts, far ridge, near ridge, sand.
    // Every layer is mixed over the result so far, so the order of the steps decides what hides
    // what.
    Image img(1024, 1024);
    for (int y = 0; y < 768; ++y) {
        const float fy = float(y);
        const float depth = fy / 767.0f;
        // The exponent below 1 moves the change of colour upward: at half depth the mix is already
        // 0.57 of the way to waterBottom.
        const uint32_t water = LerpArgb(m.waterTop, m.waterBottom, std::pow(depth, 0.8f));
        for (int x = 0; x < 1024; ++x) {
            const float fx = float(x);
            uint32_t c = water;
            // Slanting shafts of light, strongest near the surface.
            float s = std::sin((fx + fy * 0.45f) * 0.018f + m.phase) * std::sin((fx + fy * 0.3f) * 0.007f + 1.3f * m.phase);
            // Dropping the negative half leaves dark gaps between the shafts, and the cube below
            // narrows what remains: an s of 0.5 counts for only 0.125. The squared (1 - depth)
            // then fades the light to nothing at the bottom row.
            s = std::max(s, 0.0f);
            c = LerpArgb(c, m.light, s * s * s * m.shafts * (1.0f - depth) * (1.0f - depth));
            // Two ridges of rock far away, hazy in the water.
            const float far = m.ridgeY + 30.0f * std::sin(fx * 0.011f + m.phase) +
                              18.0f * std::sin(fx * 0.027f + 2.0f * m.phase) + 9.0f * std::sin(fx * 0.063f);
            // Screen y grows downward, so a larger fy lies below the crest. The rock fades in over
            // 30 rows up to 0.65, for example 0.325 at 15 rows below, and some water colour always
            // shows through.
            if (fy > far) c = LerpArgb(c, m.farRocks, 0.65f * std::min(1.0f, (fy - far) / 30.0f));
            const float nearRidge = m.ridgeY + 55.0f + 35.0f * std::sin(fx * 0.008f + 3.0f * m.phase) +
                                    14.0f * std::sin(fx * 0.041f + m.phase);
            if (fy > nearRidge) c = LerpArgb(c, m.nearRocks, 0.8f * std::min(1.0f, (fy - nearRidge) / 20.0f));
            // The sandy floor, paler and rippled toward the front.
            const float floor = m.floorY + 6.0f * std::sin(fx * 0.013f + m.phase);
            if (fy > floor) {
                // Runs from 0 at the edge of the sand to just under 1 on row 767. The moods keep
                // floor at 586 or less, so the divisor stays well above zero; a floorY near 768
                // would break that.
                const float t = (fy - floor) / (768.0f - floor);
                uint32_t sand = LerpArgb(m.sandFar, m.sandNear, std::sqrt(t));
                // The inner sine bends the ripples so they don't run as straight stripes. The
                // fourth power below keeps only their crests, and the factor t makes them stronger
                // toward the front.
                const float r = std::sin(fx * 0.09f + 4.0f * std::sin(fy * 0.05f + fx * 0.004f + m.phase));
                sand = LerpArgb(sand, m.sandLight, std::pow(std::max(r, 0.0f), 4.0f) * 0.3f * t);
                // Fades the sand in over 14 rows, which hides a hard line where it meets the rocks
                // and water.
                c = LerpArgb(c, sand, std::min(1.0f, (fy - floor) / 14.0f));
            }
            // Forces full alpha whatever the mixed colours carried, since a background must cover
            // everything behind it.
            img.Set(x, y, c | 0xFF000000u);
        }
    }
    // Has to follow the loop above, because it copies the finished row 767. With the row repeated,
    // smooth filtering at the bottom of the picture finds the same colours below it.
    for (int y = 768; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) img.Set(x, y, img.At(x, 767));
    return img;
}

// Two backgrounds side by side on one 2048 x 1024 texture: the scene file's
// FON entry picks one by its x offset.
Image BackgroundPair(const Mood& left, const Mood& right) {
    // The offsets 0 and 1024 used here are the ones the Fon calls in ScenesText pass; moving a
    // half means changing those calls too.
    Image pair(2048, 1024);
    pair.Paste(Background(left), 0, 0);
    pair.Paste(Background(right), 1024, 0);
    return pair;
}

// clang-format off
const Mood kMenuMood   = {0xFF5FD0E6, 0xFF1C6E9C, 0xFFFFFBE0, 0.55f, 0xFF2F7FA4, 0xFF28678A, 420, 0xFFB7B58C, 0xFFF2DFA6, 0xFFFFF3CF, 560, 0.0f};
const Mood kMapMood    = {0xFF48B8D8, 0xFF145C86, 0xFFF6FFF4, 0.40f, 0xFF2A7096, 0xFF225D7E, 235, 0xFFA6A98A, 0xFFE3D39E, 0xFFF8ECC6, kMapFloorY, 1.7f};
// Dusk for the credits: dark water behind the whole roll, where its lines
// are fully opaque and read at 4.5:1, and the sand low at the foot of the
// screen, where they fade in.
const Mood kCreditsMood = {0xFF34438A, 0xFF10133A, 0xFFE8DCF4, 0.20f, 0xFF2A2F68, 0xFF20244F, 480, 0xFF4E4A66, 0xFF6E6676, 0xFF8E8490, 650, 3.1f};
const Mood kGrottoMood  = {0xFF5B6FC0, 0xFF1B1E55, 0xFFFFE2F4, 0.45f, 0xFF3A3F80, 0xFF2C2F68, 450, 0xFF77708A, 0xFFB9A98E, 0xFFDCCDB0, 575, 4.4f};
const Mood kLagoonMood = {0xFF7BE3D2, 0xFF1F8C98, 0xFFFFFFE4, 0.60f, 0xFF3A9C9E, 0xFF2F8486, 430, 0xFFC6C294, 0xFFFBEBB4, 0xFFFFF8DE, 555, 0.9f};
const Mood kReefMood   = {0xFF56C4E8, 0xFF2A5E9A, 0xFFFFE9D2, 0.50f, 0xFF7A6A9C, 0xFF5E5588, 425, 0xFFC9A58E, 0xFFF3CFA6, 0xFFFFE8CF, 560, 2.3f};
const Mood kDeepMood   = {0xFF1E5E8E, 0xFF04152C, 0xFFB8FFF0, 0.30f, 0xFF123A5C, 0xFF0D2C48, 260, 0xFF4E5E66, 0xFF8A8C7A, 0xFFA8AA94, 380, 5.2f};
const Mood kKelpMood   = {0xFF6CC6A4, 0xFF17584A, 0xFFF4FFD8, 0.50f, 0xFF2C7458, 0xFF225E48, 170, 0xFF9E9E76, 0xFFD9CB92, 0xFFF0E6BC, 290, 3.8f};
// clang-format on

// ---------------------------------------------------------------- scenery

// One picture of the scenery sheet: where it lies and where its foot is.
struct Piece {
    // Serves both as the sprite's name in the resource script and as the name the scene entries
    // write, so the two cannot drift apart.
    const char* name;
    int x, y, w, h;
    // Counted from the piece's own corner, not the sheet's, which is why PutPiece can move a piece
    // to 0, 0 without touching them.
    int hotX, hotY;
};

// 2 pixels of clear space around every piece, so smooth filtering never
// shows a neighbour.
constexpr Piece kRock1 = {"rock1", 2, 2, 200, 140, 100, 132};
// Within a row the next x is the previous x plus its width plus 4, two clear pixels for each
// neighbour: 2 + 200 + 4 = 206. Widening a piece means shifting those to its right.
constexpr Piece kRock2 = {"rock2", 206, 2, 150, 104, 75, 96};
constexpr Piece kRock3 = {"rock3", 360, 2, 110, 72, 55, 66};
constexpr Piece kCoral1 = {"coral1", 474, 2, 140, 150, 70, 146};
constexpr Piece kCoral2 = {"coral2", 618, 2, 110, 122, 55, 118};
constexpr Piece kShell = {"shell", 732, 2, 60, 46, 30, 42};
constexpr Piece kStarfish = {"starfish", 796, 2, 64, 64, 32, 44};
constexpr Piece kLsBubble = {"ls_bubble", 864, 2, 32, 32, 16, 16};
constexpr Piece kBubble = {"bubble", 900, 2, 16, 16, 8, 8};
constexpr Piece kFishShadow = {"fish_shadow", 920, 2, 96, 32, 48, 16};
// The second row starts at 2 + 150 + 4 = 156, below the tallest piece of the first row, kCoral1.
constexpr Piece kRockShadow = {"rock_shadow", 2, 156, 240, 60, 120, 30};
constexpr Piece kSmallShadow = {"rock_shadow_small", 246, 156, 150, 40, 75, 20};
constexpr Piece kWeed1 = {"weed1", 2, 220, 48, 300, 24, 294};
constexpr Piece kWeed2 = {"weed2", 54, 220, 64, 360, 32, 354};
constexpr Piece kWeed3 = {"weed3", 122, 220, 40, 240, 20, 234};
constexpr Piece kWeed4 = {"weed4", 166, 220, 56, 420, 28, 414};
constexpr Piece kBoulder = {"boulder", 400, 156, 300, 180, 150, 170};
// The hot spot is at the middle of the top edge, so the beam hangs down from the point where it is
// placed.
constexpr Piece kSunlight = {"sunlight", 970, 156, 48, 256, 24, 0};

// A boulder lit from the upper left: a lumpy outline filled as a shaded
// dome, flat where it sits on the floor, with a few darker pits.
void DrawRock(Image& img, const Piece& p, uint32_t dark, uint32_t mid, uint32_t light, float seed) {
    // The ellipse is centred near the foot rather than in the middle of the piece. Only the half
    // above the centre is painted, and that gives the flat base.
    const float cx = p.x + p.w * 0.5f, cy = p.y + float(p.hotY) - 2.0f;
    const float rx = p.w * 0.48f, ry = (float(p.hotY) - 4.0f) * 0.95f;
    for (int y = p.y; y < p.y + p.hotY; ++y)
        for (int x = p.x; x < p.x + p.w; ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            const float angle = std::atan2(dy, dx);
            // Stretches or shrinks the outline by up to 12 percent depending on direction.
            // Dividing by it puts the rim at d = 1: a point at 1.05 radii where lump is 1.12 has d
            // 0.94 and still belongs to the rock.
            const float lump = 1.0f + 0.07f * std::sin(3.0f * angle + seed) + 0.05f * std::sin(7.0f * angle + 2.0f * seed);
            const float d = std::sqrt(dx * dx + dy * dy) / lump;
            // Also keeps the square root below away from points outside the dome, where no normal
            // exists.
            if (d >= 1.0f || dy > 0.0f) continue;
            // The dome's normal, lit from the upper left and the front.
            const float nz = std::sqrt(std::max(0.0f, 1.0f - d * d));
            const float lit = std::clamp(-0.55f * dx / lump - 0.65f * dy / lump + 0.55f * nz, 0.0f, 1.0f);
            // Both halves of the ramp meet at mid when lit is 0.5, so no step shows. A point
            // facing the front has lit 0.55 and lies a tenth of the way from mid to light.
            uint32_t c = lit < 0.5f ? LerpArgb(dark, mid, lit * 2.0f) : LerpArgb(mid, light, (lit - 0.5f) * 2.0f);
            // Turns the distance left to the rim into roughly a pixel count, so only the outermost
            // pixel or so is translucent.
            img.Blend(x, y, c, std::clamp((1.0f - d) * rx * 0.8f, 0.0f, 1.0f));
        }
    // The pits come last so they lie on the shaded surface. Their places follow from seed alone,
    // so the same rock comes out on every run; i % 3 puts them at three different heights.
    for (int i = 0; i < 5; ++i) {
        const float a = seed + i * 1.7f;
        FillEllipse(img, cx + std::cos(a) * rx * 0.5f, cy - ry * (0.25f + 0.1f * float(i % 3)), 3.0f + i % 2, 2.0f,
                    (dark & 0x00FFFFFFu) | 0x70000000u);
    }
}

// Draws one limb, then calls itself for two shorter ones from its end until depth reaches 0. A
// depth of 3 gives 1 + 2 + 4 + 8 = 15 limbs and 8 coloured tips. A child starts with radius r *
// 0.7, exactly where its parent's taper ended, so the joints show no step. The depth passed in
// must not be negative, or the recursion would not stop at 0.
void Branch(Image& img, float x, float y, float angle, float length, float r, int depth, uint32_t colour,
            uint32_t tip) {
    const float x1 = x + std::cos(angle) * length, y1 = y + std::sin(angle) * length;
    Capsule(img, x, y, x1, y1, r, r * 0.7f, colour);
    if (depth == 0) {
        // At 0.9 r this disc is wider than the limb's end of 0.7 r and covers it completely.
        img.FillCircle(x1, y1, r * 0.9f, tip);
        return;
    }
    // The turns and lengths of the two sides differ a little, which keeps the coral from looking
    // mirrored.
    Branch(img, x1, y1, angle - 0.45f, length * 0.72f, r * 0.7f, depth - 1, colour, tip);
    Branch(img, x1, y1, angle + 0.4f, length * 0.68f, r * 0.7f, depth - 1, colour, tip);
}

void DrawCoral(Image& img, const Piece& p, uint32_t colour, uint32_t tip) {
    const float fx = p.x + float(p.hotX), fy = p.y + float(p.hotY);
    // Limits how high the coral can grow. For kCoral1 it is 45, and the longest chain of limbs is
    // 45 * (1 + 0.72 + 0.52 + 0.37), about 118 pixels, inside the 146 above its foot.
    const float len = p.h * 0.3f;
    // With y growing downward, -1.57 radians points straight up; -2.1 leans left and -1.0 leans
    // right.
    Branch(img, fx, fy, -1.57f, len, p.w * 0.06f, 3, colour, tip);
    Branch(img, fx - 4, fy, -2.1f, len * 0.8f, p.w * 0.05f, 2, colour, tip);
    Branch(img, fx + 4, fy, -1.0f, len * 0.85f, p.w * 0.05f, 2, colour, tip);
}

// Seaweed: a few ribbon blades rising from the foot (the piece's hot
// spot), wavy, tapering, lighter along their middle.
void DrawWeed(Image& img, const Piece& p, uint32_t edge, uint32_t middle, uint32_t vein, float wave) {
    const float fx = p.x + float(p.hotX), fy = p.y + float(p.hotY);
    const int blades = 3;
    for (int b = 0; b < blades; ++b) {
        // The middle blade takes the full height less 6 pixels of headroom, the others 0.7 and 0.9
        // of it. For kWeed1 that is 288, about 202 and about 259 pixels.
        const float height = (fy - p.y - 6.0f) * (b == 1 ? 1.0f : 0.7f + 0.1f * b);
        const float width = p.w * (b == 1 ? 0.26f : 0.2f);
        const float lean = (float(b) - 1.0f) * p.w * 0.18f;
        for (int row = 0; row < int(height); ++row) {
            const float t = float(row) / height;
            const float y = fy - float(row);
            // Both the lean and the sway are multiplied by t, so all blades share one foot and
            // move apart toward their tips. The b * 1.3 offset keeps them from waving in step.
            const float centre = fx + lean * t + std::sin(t * 7.0f + wave + b * 1.3f) * p.w * 0.12f * t;
            // The blade is 0.3 of its width at the foot, widest at about 0.38 of its height and
            // narrow again from about 0.77 upward. The max is needed because 3.1416 is slightly
            // above pi: the sine can come out just below zero, and pow of a negative number with
            // exponent 0.6 is not a number.
            const float half = width * (0.3f + 0.7f * std::pow(std::max(0.0f, std::sin(3.1416f * std::min(t * 1.3f, 1.0f))), 0.6f)) *
                               (0.85f + 0.15f * std::sin(row * 0.21f + b));
            for (int x = int(centre - half) - 1; x <= int(centre + half) + 1; ++x) {
                const float across = std::abs(x + 0.5f - centre) / std::max(half, 0.5f);
                // Skips pixels more than about one pixel past the edge. The floor of 0.5 on half
                // keeps both divisions finite where the blade is very thin.
                if (across > 1.0f + 1.0f / std::max(half, 0.5f)) continue;
                uint32_t c = LerpArgb(middle, edge, across * across);
                if (across < 0.12f) c = LerpArgb(c, vein, 0.6f);
                // Here (1 - across) * half is the distance to the blade's edge in pixels, so the
                // cover rises from 0 to 1 over the outermost pixel.
                img.Blend(x, int(y), c, std::clamp((1.0f - across) * half, 0.0f, 1.0f));
            }
        }
    }
}

void DrawShell(Image& img, const Piece& p) {
    const float cx = p.x + p.w * 0.5f, cy = p.y + p.h * 0.9f;
    for (int rib = 0; rib < 9; ++rib) {
        // Nine ribs share eight gaps, fanning from 3.34 to 6.08 radians. That is the upper half of
        // the circle, stopping 0.2 short of horizontal on both sides.
        const float a = 3.14159f + 0.2f + rib * (2.74f / 8.0f);
        Capsule(img, cx, cy, cx + std::cos(a) * p.w * 0.46f, cy + std::sin(a) * p.h * 0.8f, 3.0f, 5.0f,
                rib % 2 ? 0xFFF4C7B0 : 0xFFE8A98E);
    }
    // Painted after the ribs to cover the point where they all meet.
    FillEllipse(img, cx, cy - 2, 7, 4, 0xFFD48A70);
}

void DrawStarfish(Image& img, const Piece& p) {
    const float cx = p.x + p.w * 0.5f, cy = p.y + p.h * 0.5f;
    for (int arm = 0; arm < 5; ++arm) {
        const float a = -1.5708f + arm * kTau / 5.0f;
        // These lengths are fixed, not scaled from the piece: an arm reaches 28 + 3 = 31 of the 32
        // pixels between centre and side. A smaller piece would cut the arms off.
        Capsule(img, cx, cy, cx + std::cos(a) * 28.0f, cy + std::sin(a) * 26.0f, 9.0f, 3.0f, 0xFFE8702E);
    }
    img.FillCircle(cx, cy, 10.0f, 0xFFF08A40);
    // A second pass, because the centre disc has a radius of 10 and would cover the innermost
    // dots, which start at 8. Each arm gets dots at 8, 13, 18 and 23.
    for (int arm = 0; arm < 5; ++arm) {
        const float a = -1.5708f + arm * kTau / 5.0f;
        for (int d = 8; d < 26; d += 5) img.FillCircle(cx + std::cos(a) * d, cy + std::sin(a) * d, 1.4f, 0xFFFFD2A0);
    }
}

void DrawBubble(Image& img, const Piece& p) {
    // One pixel is left free around the circle so its soft edge is not cut off by the piece's
    // border.
    const float cx = p.x + p.w * 0.5f, cy = p.y + p.h * 0.5f, r = p.w * 0.5f - 1.0f;
    img.FillCircle(cx, cy, r, 0x30CFF4FF);
    // The minimum keeps the rim visible on the small bubble: its r of 7 would give 1.05 pixels and
    // gets 1.5, while the large one's 15 gives 2.25.
    img.Ring(cx, cy, r, std::max(1.5f, r * 0.15f), 0xE0E8FBFF);
    img.FillCircle(cx - r * 0.35f, cy - r * 0.35f, r * 0.22f, 0xF0FFFFFF);
}

// A beam of light, brightest at its top, soft at its sides.
void DrawSunlight(Image& img, const Piece& p) {
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            // Is 1 in the middle column and falls evenly to nearly 0 at both sides; squaring it
            // below makes the falloff steeper near the middle.
            const float across = 1.0f - std::abs((x + 0.5f) / p.w * 2.0f - 1.0f);
            const float along = 1.0f - float(y) / float(p.h);
            const float a = across * across * along * 255.0f;
            // The colour is written even where alpha is 0, so smooth filtering at the soft sides
            // blends in no dark fringe.
            img.Set(p.x + x, p.y + y, uint32_t(a) << 24 | 0x00FFF8E0u);
        }
}

// Each piece is drawn on a picture of its own size, then copied in: no
// stroke can reach into a neighbour.
template <typename Draw>
void PutPiece(Image& atlas, const Piece& p, Draw draw) {
    // The draw function gets local, whose origin is 0, 0, and not p: with the sheet's coordinates
    // it would paint outside this small picture.
    Image own(p.w, p.h, 0);
    Piece local = p;
    local.x = local.y = 0;
    draw(own, local);
    atlas.Paste(own, p.x, p.y);
}

Image SceneryAtlas() {
    Image img(1024, 1024, 0);
    auto rock = [](uint32_t dark, uint32_t mid, uint32_t light, float seed) {
        // Captures by value because the returned function is called after rock has ended and its
        // parameters are gone.
        return [=](Image& i, const Piece& p) { DrawRock(i, p, dark, mid, light, seed); };
    };
    PutPiece(img, kRock1, rock(0xFF3A3F4C, 0xFF6F7684, 0xFFB0B8C2, 0.5f));
    PutPiece(img, kRock2, rock(0xFF463A32, 0xFF7E7064, 0xFFC2B09A, 1.9f));
    PutPiece(img, kRock3, rock(0xFF34444A, 0xFF66797C, 0xFFA6BABA, 3.1f));
    PutPiece(img, kBoulder, rock(0xFF30363E, 0xFF646C74, 0xFFA4AEB8, 4.4f));
    PutPiece(img, kCoral1, [](Image& i, const Piece& p) { DrawCoral(i, p, 0xFFE86A8A, 0xFFFFB0C4); });
    PutPiece(img, kCoral2, [](Image& i, const Piece& p) { DrawCoral(i, p, 0xFFF08A3C, 0xFFFFD08A); });
    PutPiece(img, kShell, DrawShell);
    PutPiece(img, kStarfish, DrawStarfish);
    PutPiece(img, kLsBubble, DrawBubble);
    PutPiece(img, kBubble, DrawBubble);
    auto soft = [](float rx, float ry, uint32_t argb) {
        // Centres the blot on half the size without adding p.x and p.y, which holds only because
        // PutPiece passes a piece at 0, 0.
        return [=](Image& i, const Piece& p) { SoftEllipse(i, p.w * 0.5f, p.h * 0.5f, rx, ry, argb); };
    };
    PutPiece(img, kFishShadow, soft(46, 14, 0xFF06142A));
    // The radii stop 2 pixels short of the half size, 118 of 120 and 28 of 30, so the blot fades
    // out before the border.
    PutPiece(img, kRockShadow, soft(118, 28, 0xA006142A));
    PutPiece(img, kSmallShadow, soft(73, 18, 0xA006142A));
    auto weed = [](uint32_t edge, uint32_t middle, uint32_t vein, float wave) {
        return [=](Image& i, const Piece& p) { DrawWeed(i, p, edge, middle, vein, wave); };
    };
    PutPiece(img, kWeed1, weed(0xFF1B5E20, 0xFF4CAF50, 0xFFA5D6A7, 0.0f));
    PutPiece(img, kWeed2, weed(0xFF33571A, 0xFF7CB342, 0xFFC5E1A5, 1.3f));
    PutPiece(img, kWeed3, weed(0xFF004D40, 0xFF26A69A, 0xFFB2DFDB, 2.2f));
    PutPiece(img, kWeed4, weed(0xFF4A5E14, 0xFF9E9D24, 0xFFE6EE9C, 0.7f));
    PutPiece(img, kSunlight, DrawSunlight);
    return img;
}

// Takes the rectangle from the same constant that placed the drawing, so the sprite and the sheet
// agree. The texture name must match the one AddAquariumContent declares for the scenery sheet.
void DeclarePiece(ResourceScript& script, const Piece& p) {
    SpriteDecl d;
    d.name = p.name;
    d.texture = "aquaSceneryTex";
    d.x = float(p.x), d.y = float(p.y), d.w = float(p.w), d.h = float(p.h);
    d.hotX = float(p.hotX), d.hotY = float(p.hotY);
    script.Sprite(d);
}

// Caustic light: 8 frames of a moving net of bright lines, looping.
Image CausticSheet() {
    // Two frames per row fill the 512 by 512 sheet exactly in four rows. Frame 5, for example,
    // lies at X 256, Y (5 / 2) * 128 = 256.
    const FrameGrid grid{256, 128, 2};
    Image img(512, 512, 0);
    for (int f = 0; f < 8; ++f) {
        // The eight phases divide one full turn, so a ninth frame would equal the first and the
        // loop closes without a jump. This holds because t enters each sine below with a factor of
        // 1 or -1.
        const float t = f * kTau / 8.0f;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 256; ++x) {
                // Whole waves across the width, so copies side by side meet
                // without a seam.
                const float u = x * kTau / 256.0f, v = y * 0.11f;
                const float w = std::sin(2.0f * u + t) + std::sin(3.0f * u + v * 0.8f - t) + std::sin(-u + v * 1.1f + t);
                // Light appears where the three waves nearly cancel: it is brightest at w = 0 and
                // gone once w is 0.625 or more away from it. At 0.25 the line is 0.6, and its cube
                // gives an alpha of about 55.
                const float line = std::max(0.0f, 1.0f - std::abs(w) * 1.6f);
                const float a = std::pow(line, 3.0f) * 255.0f;
                img.Set(grid.X(f) + x, grid.Y(0, f) + y, uint32_t(a) << 24 | 0x00F2FFFFu);
            }
    }
    return img;
}

// ---------------------------------------------------------------- sounds

Pcm BubblingSound() {
    std::vector<Note> notes;
    // Multiplying by 7 modulo 11 scatters the third value, which goes 500, 1130, 770 and so on
    // instead of climbing steadily. The i % 3 term makes the spacing of the notes slightly uneven.
    for (int i = 0; i < 14; ++i)
        notes.push_back({0.05f * i + 0.01f * (i % 3), 0.06f, 500.0f + 90.0f * ((i * 7) % 11), 0.25f, Wave::Sine});
    return Render(notes, 0.9f, 22050, 1);
}

// ---------------------------------------------------------------- scenes

// Writes "aquariums.ovx": every name quoted, numbers without exponents,
// no commas, every block closed.
class SceneFile {
public:
    void Comment(const std::string& text) { text_ += "// " + text + "\n"; }
    // Opens a block that only End closes. Nothing tracks whether one is open, so each Begin needs
    // its End before the next Begin, and entries belong between the two.
    void Begin(const std::string& name, float scale) {
        text_ += "AQUARIUM \"" + name + "\" " + FormatNumber(scale) + "\n{\n";
    }
    void End() { text_ += "}\n\n"; }

    void Fon(const std::string& texture, float xOffset) { Entry("FON", {Q(texture), N(xOffset)}); }
    void Caustic(float y, int alpha) { Entry("CAUSTIC", {N(y), std::to_string(alpha)}); }
    void Sun(float x, float angle) { Entry("SUN", {N(x), N(angle)}); }
    // Taking a Piece instead of a free name ties the entry to a picture on the scenery sheet; the
    // piece must also be in the list that AddAquariumContent declares.
    void Static(const Piece& p, float x, float h, float d, float scale, bool flip) {
        Entry("STATIC", {Q(p.name), N(x), N(h), N(d), N(scale), flip ? "true" : "false"});
    }
    void Shadow(const Piece& p, float x, float h, float d) { Entry("SHADOW", {Q(p.name), N(x), N(h), N(d)}); }
    void Algae(const Piece& p, float x, float h, float d, float amplitude) {
        Entry("ALGAE", {Q(p.name), N(x), N(h), N(d), N(amplitude)});
    }
    void Bubble(float x, float h, float d, float size, int first, int shortest, int longest) {
        Entry("BUBBLE", {N(x), N(h), N(d), N(size), std::to_string(first), std::to_string(shortest),
                         std::to_string(longest)});
    }
    void Fish(const std::string& model, int count) { Entry("FISH", {Q(model), std::to_string(count)}); }
    void Tavril(float x, float h, float d, float scale) { Entry("TAVRIL", {N(x), N(h), N(d), N(scale), "0"}); }
    void Crab(float x, float h, float d) { Entry("CRAB", {N(x), N(h), N(d)}); }
    // Has no values, so the line holds the keyword alone.
    void Oyster() { Entry("OYSTER", {}); }

    const std::string& Text() const { return text_; }

private:
    // Adds the quotes but escapes nothing, so a name must not contain a quote itself.
    static std::string Q(const std::string& s) { return "\"" + s + "\""; }
    static std::string N(float v) { return FormatNumber(v); }
    // Writes one entry per line with values parted by single spaces: Fish("fish2", 6) becomes a
    // tab, then FISH "fish2" 6. Strings have to be passed through Q first, since nothing is quoted
    // here.
    void Entry(const char* keyword, const std::vector<std::string>& values) {
        text_ += "\t";
        text_ += keyword;
        for (const std::string& v : values) text_ += " " + v;
        text_ += "\n";
    }
    std::string text_;
};

// A rock with its shadow on the floor in front of it.
void RockWithShadow(SceneFile& f, const Piece& rock, const Piece& shadow, float x, float d, float scale, bool flip) {
    // Depth 0 is the front, so d - 1 puts the shadow just nearer than its rock: a boulder at 660
    // gets its shadow at 659.
    f.Shadow(shadow, x, 0, d - 1);
    f.Static(rock, x, 0, d, scale, flip);
}

// The light and bubbles every scene has.
void Light(SceneFile& f, float sunX, float sunAngle, float causticY, int causticAlpha) {
    // Writes one CAUSTIC and one SUN entry. Bubbles are added by each scene itself, and a scene
    // may add further light, as mainmenu does with a second pair.
    f.Caustic(causticY, causticAlpha);
    f.Sun(sunX, sunAngle);
}

std::string ScenesText() {
    SceneFile f;
    f.Comment("The aquarium scenes: AQUARIUM \"name\" scale { entries }.");
    f.Comment("Depths run from 0 (front) back; heights are above the sea floor.");

    // The oyster stands at depth 600, and its row of choices lies on the
    // floor in front of it (screen y 640 to 730, x 120 to 900): what is
    // nearer than the oyster keeps out of that strip, and the bubble springs
    // stand behind it. The menu has no fish. A fish starts nearer than the
    // oyster (depth 4 to 600) and is turned back whenever it swims beyond
    // 600, so it is drawn after the menu nearly all the time (deeper only
    // in one frame of eight to twenty); and as it wanders (heights 32 to
    // 400, across the whole width) its screen height runs from the floor at
    // the front, below the choices, to above them. Every fish thus crosses
    // the choices in front of the menu, at every scale that keeps them on
    // the screen (a scale moves the oyster, and the choices with it).
    f.Begin("mainmenu", 1100);
    f.Fon("aquaBackA", 0);
    Light(f, 250, 24, 470, 110);
    f.Caustic(40, 50);
    f.Sun(720, -4);
    RockWithShadow(f, kBoulder, kRockShadow, 170, 660, 1.0f, false);
    RockWithShadow(f, kRock2, kSmallShadow, 860, 640, 1.0f, true);
    f.Static(kCoral1, 50, 0, 110, 0.9f, false);
    f.Static(kCoral2, 760, 0, 700, 1.0f, false);
    f.Static(kShell, 975, 0, 40, 1.0f, false);
    f.Static(kStarfish, 30, 0, 10, 0.9f, false);
    f.Algae(kWeed2, 60, 0, 200, 14);
    f.Algae(kWeed1, 980, 0, 260, 12);
    f.Algae(kWeed4, 760, 0, 480, 16);
    f.Algae(kWeed3, 310, 0, 640, 10);
    f.Bubble(140, 0, 680, 1.4f, 500, 4000, 9000);
    f.Bubble(880, 0, 650, 1.0f, 2500, 6000, 12000);
    f.Tavril(512, 0, 700, 1.0f);
    f.Crab(960, 0, 80);
    f.Oyster();
    f.End();

    // The map's pearls lie on a wide sandy floor (MapLevels.h); its scenery
    // stands at the sides, behind the pearls and in the gap the pearls
    // leave at the front left, and the octopus (which the map adds at
    // x 112, depth 900) sits on the sand at the left. The map has no fish:
    // a fish seen over a pearl lying on the floor is above the floor there,
    // so nearer than the pearl, and only pearls farther back than any fish
    // swims would stay in sight, too small to find and click. Nor can fish
    // keep to the water above the pearls' rows: at this scale no fish
    // swims higher on the screen than about y 430, among the rows, and a
    // scale that lifted every fish above them would lift most of them out
    // of sight at the top.
    f.Begin("map", kMapSceneScale);
    f.Fon("aquaBackA", 1024);
    Light(f, 420, 12, 250, 90);
    RockWithShadow(f, kRock1, kRockShadow, 60, 1000, 1.0f, false);
    RockWithShadow(f, kRock3, kSmallShadow, 985, 200, 1.0f, false);
    RockWithShadow(f, kRock2, kSmallShadow, 300, 254, 1.0f, true);
    f.Static(kCoral2, 560, 0, 1300, 0.8f, true);
    f.Static(kStarfish, 250, 0, 60, 0.8f, false);
    f.Algae(kWeed1, 30, 0, 156, 12);
    f.Algae(kWeed3, 1000, 0, 400, 10);
    f.Bubble(60, 0, 700, 1.2f, 1000, 5000, 10000);
    f.End();

    // Drawn over the story comics and the help pages: no background and no
    // scenery, only fish passing in front of the pictures. Its scale keeps
    // every fish, whole, below y 640, under the lowest caption and the
    // lowest words of the help pages.
    f.Begin("AquaIntro", 7000);
    f.Fish("fish1", 0);
    f.Fish("fish2", 4);
    f.End();

    // The credits roll up the middle of the screen over this scene, the
    // widest line from x 121 to 902, showing from the top down to y 700
    // (where the lines fade in): its scenery and bubbles keep to the sides,
    // its sun rays fall beside the roll, its caustic lies below it, and its
    // fish, the small ones only, swim in a band along the foot of the
    // screen.
    f.Begin("about", kCreditsScale);
    f.Fon("aquaBackB", 0);
    Light(f, 1000, -20, 700, 120);
    RockWithShadow(f, kBoulder, kRockShadow, 1060, 300, 1.1f, true);
    f.Static(kShell, 60, 0, 60, 1.0f, true);
    f.Algae(kWeed4, 50, 0, 380, 18);
    f.Algae(kWeed3, 965, 0, 140, 10);
    f.Bubble(30, 0, 420, 1.1f, 1500, 5000, 11000);
    f.Fish("fish2", 0);
    f.Fish("fish2", 3);
    f.End();

    // The level scenes: each has every kind of entry but the oyster (the
    // puzzle's has no fish). The board lies at depth 350 (LevelScenes.h):
    // what stands nearer keeps below the boards' lowest row or beside their
    // columns, and the bubble springs, whose bubbles rise the whole height of
    // the water, stand behind. The memory shells lie in front of all, so in
    // the memory levels' scenes the crab stands clear of them.
    f.Begin("lagoon", kLagoonScale);
    f.Fon("aquaBackC", 0);
    Light(f, 200, 26, 440, 120);
    f.Sun(760, 6);
    RockWithShadow(f, kRock1, kRockShadow, 110, 300, 1.0f, false);
    RockWithShadow(f, kRock3, kSmallShadow, 640, 90, 0.9f, true);
    f.Static(kStarfish, 420, 0, 30, 1.0f, false);
    f.Static(kShell, 860, 0, 50, 1.1f, true);
    f.Static(kCoral2, 930, 0, 380, 1.0f, false);
    f.Algae(kWeed1, 40, 0, 160, 12);
    f.Algae(kWeed3, 520, 0, 420, 10);
    f.Algae(kWeed1, 990, 0, 220, 14);
    f.Bubble(110, 0, 420, 1.3f, 300, 4000, 8000);
    f.Fish("fish1", 0);
    f.Fish("fish2", 0);
    f.Fish("fish2", 8);
    f.Tavril(-800, 0, 100, 1.0f);
    f.Crab(760, 0, 140);
    f.End();

    // The widest boards play here: the fish keep to a band along the floor.
    f.Begin("reef", kReefScale);
    f.Fon("aquaBackC", 1024);
    Light(f, 320, 18, 460, 100);
    f.Caustic(60, 40);
    RockWithShadow(f, kBoulder, kRockShadow, 860, 900, 1.0f, true);
    RockWithShadow(f, kRock2, kSmallShadow, 170, 200, 1.0f, false);
    f.Static(kCoral1, 90, 0, 80, 1.0f, false);
    f.Static(kCoral2, 300, 0, 700, 0.9f, true);
    f.Static(kCoral1, 560, 0, 1100, 0.8f, true);
    f.Static(kCoral2, 950, 0, 60, 1.1f, false);
    f.Static(kStarfish, 700, 0, 10, 0.8f, false);
    f.Algae(kWeed2, 20, 0, 600, 14);
    f.Algae(kWeed4, 470, 0, 1000, 18);
    f.Algae(kWeed3, 1010, 0, 260, 10);
    f.Bubble(860, 0, 900, 1.5f, 200, 3000, 7000);
    f.Bubble(300, 0, 700, 1.0f, 2000, 5000, 9000);
    f.Fish("fish1", 0);
    f.Fish("fish2", 0);
    f.Fish("fish2", 6);
    f.Tavril(-800, 0, 100, 1.0f);
    f.Crab(420, 0, 400);
    f.End();

    // The memory levels' scenes: a wide floor for the rows of shells, with
    // whatever stands among them farther back than the shells it meets, or
    // at the sides.
    f.Begin("deep", kDeepScale);
    f.Fon("aquaBackD", 0);
    Light(f, 520, 4, 300, 60);
    RockWithShadow(f, kRock1, kRockShadow, 960, 1822, 1.2f, true);
    RockWithShadow(f, kRock3, kSmallShadow, 820, 160, 1.1f, false);
    f.Static(kShell, 120, 0, 30, 0.9f, false);
    f.Algae(kWeed3, 990, 0, 500, 8);
    f.Algae(kWeed1, 45, 0, 300, 10);
    f.Bubble(950, 0, 420, 0.9f, 1000, 6000, 14000);
    f.Fish("fish1", 0);
    f.Fish("fish2", 6);
    f.Tavril(-800, 0, 100, 1.0f);
    f.Crab(965, 0, 600);
    f.End();

    f.Begin("kelp", kKelpScale);
    f.Fon("aquaBackD", 1024);
    Light(f, 280, 20, 250, 100);
    RockWithShadow(f, kRock2, kSmallShadow, 520, 2317, 1.1f, false);
    f.Static(kStarfish, 880, 0, 40, 1.0f, true);
    f.Algae(kWeed4, 40, 0, 240, 20);
    f.Algae(kWeed3, 300, 0, 2168, 8);
    f.Algae(kWeed3, 700, 0, 2168, 8);
    f.Algae(kWeed2, 950, 0, 380, 16);
    f.Algae(kWeed1, 990, 0, 480, 12);
    f.Bubble(960, 0, 380, 1.2f, 600, 4000, 9000);
    f.Fish("fish2", 0);
    f.Fish("fish1", 10);
    f.Tavril(-800, 0, 100, 1.0f);
    f.Crab(965, 0, 700);
    f.End();

    // The picture puzzle's scene: what stands in front of the picture and
    // its tray (depths below 350) keeps to the sides or below the tray.
    f.Begin("grotto", kGrottoScale);
    f.Fon("aquaBackB", 1024);
    Light(f, 512, 0, 440, 90);
    RockWithShadow(f, kBoulder, kRockShadow, 700, 520, 1.0f, false);
    RockWithShadow(f, kRock1, kRockShadow, 250, 450, 1.0f, true);
    f.Static(kCoral1, 975, 0, 300, 0.9f, true);
    f.Static(kCoral2, 50, 0, 250, 0.9f, false);
    f.Static(kStarfish, 300, 0, 10, 0.8f, false);
    f.Static(kShell, 720, 0, 20, 0.9f, true);
    f.Algae(kWeed2, 30, 0, 200, 14);
    f.Algae(kWeed1, 1000, 0, 160, 12);
    f.Algae(kWeed4, 480, 0, 600, 16);
    f.Bubble(40, 0, 400, 1.2f, 400, 4000, 8000);
    f.Bubble(990, 0, 400, 1.0f, 2200, 5000, 10000);
    f.Tavril(-800, 0, 100, 1.0f);
    f.Crab(965, 0, 420);
    f.End();
    return f.Text();
}

}  // namespace

bool AddAquariumContent(GameFolder& game, std::string* error) {
    ResourceScript& main = game.Script(Source::Script, kMainScript);
    main.Include("aquarium.zev");
    ResourceScript& script = game.Script(Source::Script, "aquarium.zev");
    script.Comment("The aquarium scenes: backgrounds, scenery, light and bubbles.");

    const struct {
        const char* texture;
        const char* file;
        const Mood& left;
        const Mood& right;
    } backgrounds[] = {
        {"aquaBackA", "aqua_back_a.png", kMenuMood, kMapMood},
        {"aquaBackB", "aqua_back_b.png", kCreditsMood, kGrottoMood},
        {"aquaBackC", "aqua_back_c.png", kLagoonMood, kReefMood},
        {"aquaBackD", "aqua_back_d.png", kDeepMood, kKelpMood},
    };
    for (const auto& b : backgrounds) {
        game.AddPng(Source::Image, b.file, BackgroundPair(b.left, b.right));
        script.Texture({b.texture, b.file});
    }

    game.AddPng(Source::Image, "aqua_scenery.png", SceneryAtlas());
    script.Texture({"aquaSceneryTex", "aqua_scenery.png"});
    for (const Piece& p : {kRock1, kRock2, kRock3, kBoulder, kCoral1, kCoral2, kShell, kStarfish, kLsBubble, kBubble,
                           kFishShadow, kRockShadow, kSmallShadow, kWeed1, kWeed2, kWeed3, kWeed4, kSunlight})
        DeclarePiece(script, p);

    game.AddPng(Source::Image, "caustic.png", CausticSheet());
    script.Texture({"causticTex", "caustic.png"});
    AnimationDecl caustic;
    caustic.name = "caustic";
    caustic.texture = "causticTex";
    caustic.w = 256;
    caustic.h = 128;
    caustic.frames = 8;
    caustic.fps = 6;
    caustic.mode = {"LOOP"};
    script.Animation(caustic);

    if (!AddOneShot(game, "bubbles.ogg", BubblingSound(), error)) return false;
    game.AddText(Source::Data, "aquariums.ovx", ScenesText());
    return AddCrabContent(game, script, error) && AddHeroineContent(game, script, error);
}

}  // namespace contentgen

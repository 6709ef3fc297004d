// The story comics and the main menu's help pages: the comic background
// "comix0.jpg", the pages "comix1.jpg" to "comix7.jpg" cut into the panels
// the story screens fade in, their captions (language texts the game draws
// into the light boxes and balloons painted on the pages), and the pages
// "help_page_01.png" and "help_page_02.png".
//
// The story: Tavril looks after the old aquarium in the bay. A storm breaks
// its reef and scatters the magic pearls that make it shine; the old crab
// sends her to bring them back, level by level. She searches the cluttered
// sea floor, outplays a greedy moray eel, dives into the sunken ship past its
// octopus, and at last the whole reef shines again.
#include <cmath>
#include <string>
#include <vector>

#include "tools/contentgen/PaintText.h"
#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/content/AquariumArt.h"
#include "tools/contentgen/content/ComicArt.h"
#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/HelpPages.h"

namespace contentgen {

namespace {

// Every page is painted at this size. Panel rectangles and caption positions are fixed numbers
// laid out for it, so they don't follow if it changes.
constexpr int kPageW = 1024, kPageH = 768;
constexpr int kJpegQuality = 90;

// One table serves two uses: Caption() looks texts up here to size the painted boxes, and
// AddComicContent writes the same texts out for the game to draw. Editing an entry therefore
// changes the box and the words together.
struct CaptionText {
    const char* key;
    const char* text;
};

// Every caption in the order the screens show them. Line breaks keep each
// one inside the box its page leaves for it.
const CaptionText kCaptions[] = {
    {"Intro_00", "Tavril looks after the old aquarium\nin the bay below her house."},
    {"Intro_01", "Its reef shines with the\nlight of magic pearls."},
    {"Intro_02", "But one\nstormy night..."},
    {"Intro_03", "...a great wave crashed\ninto the reef."},
    {"Intro_04", "The pearls were\nscattered far\nand wide."},
    {"Intro_05", "Only Tavril can\nput the reef\nright again."},
    {"Intro_06", "Bring the pearls home\nand the reef will heal!"},
    {"Intro_07", "At dawn the old crab\ncame to see Tavril."},
    {"Intro_08", "Follow the\npearl trail!"},
    {"Intro_09", "Each pearl waits\nat the end of a task."},
    {"Intro_10", "Match the shells, fit the puzzles,\nfind what is hidden..."},
    {"Intro_11", "...and the reef\nwill shine again!"},
    {"HOGIntro_00", "Some pearls lie hidden among\nthe clutter of the sea floor."},
    {"HOGIntro_01", "Look closely, and click each thing\non the list to find it!"},
    {"Briefing1_00", "In the kelp wood lives a greedy moray eel.\nHe keeps the pearls he finds for himself!"},
    {"Briefing1_01", "You want my\npearls? Then\nbeat me!"},
    {"Briefing2_00", "The last pearls lie deep down,\ninside the old sunken ship."},
    {"Briefing2_01", "Tavril lights her lamp\nand swims inside."},
    {"Briefing2_02", "Who dares\nwake me?"},
    {"Final1_00", "Half of the reef\nshines again!"},
    {"Final1_01", "The fish dance\nfor Tavril."},
    {"Final1_03", "But the eel\nstill hides the\nlast pearls..."},
    {"Final2_00", "The reef is whole again!"},
    {"Final2_01", "Thank you, Tavril! The aquarium\nwill shine for a hundred years."},
};

// Keys must match exactly. An unknown key raises no error, so a misspelt one shows only in the
// finished picture.
std::string Caption(const std::string& key) {
    for (const CaptionText& c : kCaptions)
        if (key == c.key) return c.text;
    return "";
}

// The captions' font as the story screens draw it: the game's "arial_pro"
// at line spacing 0.7 and the screen's scale.
struct Pages {
    RasterFont captionFont;
    // The returned CaptionFont points into this Pages object, which must outlive it and must have
    // had its captionFont rasterised first. The 0.7 pairs with the 1.0f / 0.7f passed to
    // RasteriseFont in AddComicContent; change both together.
    CaptionFont Font(float scale) const { return {&captionFont, scale, 0.7f}; }
};

// Draws one panel on a picture of its own and pastes it framed into the page.
template <typename Paint>
void Panel(Image& page, int x, int y, int w, int h, Paint paint) {
    // The painter works in the panel's own coordinates, with (0, 0) at the panel's top left. In a
    // panel placed at x 446, a pearl painted at x 170 ends up at page x 616. Whatever the painter
    // leaves uncovered stays black.
    Image panel(w, h, 0xFF000000);
    paint(panel);
    page.Paste(panel, x, y);
    // The frame goes on after the paste, which would otherwise cover it.
    PanelFrame(page, x, y, w, h);
}

// Positions here are page coordinates, unlike those inside a panel's painter. Call this only after
// the panels under the box are pasted, since a later paste would cover it.
void Box(Image& page, const CaptionFont& f, const char* key, float x, float y) {
    CaptionBox(page, f, Caption(key), x, y);
}
// The tail's end is in page coordinates too, so a speaker's position inside a panel needs the
// panel's own offset added.
void Say(Image& page, const CaptionFont& f, const char* key, float x, float y, float tailX, float tailY) {
    SpeechBalloon(page, f, Caption(key), x, y, tailX, tailY);
}

// Colours are ARGB with the alpha in the top byte: 0xFF is opaque, while a value such as
// 0x18FFFFFF gives only a faint white.
constexpr uint32_t kDeep = 0xFF0B4A78, kShallow = 0xFF2C9AC8, kSand = 0xFFE8D0A0;
constexpr uint32_t kCoralPink = 0xFFF06A8A, kCoralOrange = 0xFFF59A3C, kCoralPurple = 0xFFA070E0;
constexpr uint32_t kKelp = 0xFF2E8A4A, kRockGrey = 0xFF7A8490;
constexpr uint32_t kFishOrange = 0xFFF5902C, kFishBlue = 0xFF3A8AE8, kFishYellow = 0xFFF2D23A;

// y grows downwards, so plants and rock based at floorY plus 14 to 24 stand a little way into the
// sand instead of on its edge. The corals and the rock take their x from the picture's width,
// which lets panels of different sizes share this scene: at width 574 the corals stand near 172,
// 356 and 488.
void BrightReef(Image& p, float floorY) {
    SeaBackdrop(p, kShallow, kDeep, floorY, kSand);
    LightRays(p, 4, 0x18FFFFFF);
    Kelp(p, 30, floorY + 20, 220, kKelp, 0.5f);
    Coral(p, float(p.Width()) * 0.3f, floorY + 14, 150, kCoralPink, 1);
    Coral(p, float(p.Width()) * 0.62f, floorY + 18, 190, kCoralOrange, 2);
    Coral(p, float(p.Width()) * 0.85f, floorY + 16, 130, kCoralPurple, 3);
    Rock(p, float(p.Width()) * 0.47f, floorY + 24, 60, 30, kRockGrey);
}

Image Background() {
    // The paper the panels lie on: deep blue with faint rings.
    Image img(512, 512, 0);
    img.VerticalGradient(0, 0, 512, 512, 0xFF123E66, 0xFF0A2440);
    for (int i = 0; i < 40; ++i) {
        // Multiplying by odd numbers modulo 512 scatters the rings without a random generator, so
        // each run gives the same picture and no two of the 40 share an x. Ring 4 lies at x 548 -
        // 512 = 36 and y 1004 - 512 = 492, with radius 26; the radii cycle through 6, 11, 16, 21
        // and 26.
        const float x = float((i * 137) % 512), y = float((i * 251) % 512), r = 6.0f + float(i % 5) * 5.0f;
        img.Ring(x, y, r, 1.5f, 0x30BFE4FF);
    }
    img.FrameRect(0, 0, 512, 512, 4, 0xFF061628);
    return img;
}

Image IntroPage1(const Pages& pp) {
    Image page(kPageW, kPageH, 0xFFFFFFFF);
    Panel(page, 0, 0, 446, 396, [](Image& p) {
        SkyAndSea(p, 250, false);
        Waves(p, 250, 4, 0xFFBFE8FF, 0);
        CottageOnPier(p, 40, 270, 1.1f);
        Heroine(p, 330, 160, 0.9f, Pose::Waving, false);
        Fish(p, 120, 340, 0.6f, kFishOrange, false, 0);
    });
    Panel(page, 446, 0, 574, 396, [](Image& p) {
        BrightReef(p, 320);
        // The first element names std::pair so that the braced list gets a type; the bare pairs
        // after it convert to that type.
        for (auto [x, y] : {std::pair{170.0f, 190.0f}, {360.0f, 150.0f}, {470.0f, 230.0f}}) Pearl(p, x, y, 12, true);
        Fish(p, 120, 130, 0.7f, kFishBlue, false, 0);
        Fish(p, 300, 260, 0.8f, kFishOrange, true, 0);
        Fish(p, 420, 110, 0.5f, kFishYellow, false, 0);
    });
    Panel(page, 0, 396, 549, 374, [](Image& p) {
        SkyAndSea(p, 200, true);
        StormCloud(p, 120, 90, 1.0f);
        StormCloud(p, 330, 70, 1.2f);
        StormCloud(p, 480, 110, 0.8f);
        Lightning(p, 300, 120, 210);
        // Four rows, at y 200, 230, 260 and 290, each shifted in phase by 1.3 so that their crests
        // don't line up.
        for (int i = 0; i < 4; ++i) Waves(p, 200.0f + float(i) * 30, 18, 0xFF9ABFD0, float(i) * 1.3f);
        CottageOnPier(p, 420, 210, 0.5f);
    });
    Panel(page, 549, 396, 475, 372, [](Image& p) {
        // Greyed colours are passed in place of the shared constants, setting the broken reef
        // apart from BrightReef in the panel above.
        SeaBackdrop(p, 0xFF3A5A70, 0xFF1A2A38, 300, 0xFFA09880);
        Rock(p, 120, 320, 70, 30, 0xFF5A6066);
        Coral(p, 300, 318, 90, 0xFF8A8A90, 4);
        Kelp(p, 420, 330, 120, 0xFF3A5A40, 2);
        for (auto [x, y] : {std::pair{200.0f, 120.0f}, {330.0f, 80.0f}, {420.0f, 160.0f}}) {
            Pearl(p, x, y, 9, false);
            // The pearl's x doubles as the seed (200, 330, 420), giving each trail its own.
            BubbleTrail(p, x, y + 40, 3, 0.6f, int(x));
        }
        Fish(p, 390, 250, 0.7f, kFishBlue, true, 1);
    });
    // From here on coordinates are the page's. Intro_03 at y 410, for example, starts 14 pixels
    // below the top of the lower left panel, which begins at 396.
    const CaptionFont f = pp.Font(0.9f);
    Box(page, f, "Intro_00", 244, 3);
    Box(page, f, "Intro_01", 574, 3);
    Box(page, f, "Intro_02", 947, 34);
    Box(page, f, "Intro_03", 242, 410);
    Box(page, f, "Intro_04", 596, 580);
    Box(page, f, "Intro_05", 726, 280);
    return page;
}

Image IntroPage2(const Pages& pp) {
    Image page(kPageW, kPageH, 0xFFFFFFFF);
    Panel(page, 0, 0, 446, 397, [](Image& p) {
        SeaBackdrop(p, 0xFF4AB0D8, kDeep, 330, kSand);
        LightRays(p, 3, 0x20FFFFFF);
        Rock(p, 110, 360, 80, 34, kRockGrey);
        Crab(p, 110, 310, 0.8f, 0);
        Heroine(p, 330, 300, 0.9f, Pose::Swimming, true);
        Kelp(p, 420, 360, 160, kKelp, 1);
    });
    Panel(page, 446, 0, 578, 397, [](Image& p) {
        SeaBackdrop(p, 0xFF3A9AC8, kDeep, 340, kSand);
        // The crab's map of the sea, drawn on a flat stone.
        FillRounded(p, 120, 110, 400, 240, 26, 0xFFF2E2B8, 0xFFD8C090);
        FrameRounded(p, 120, 110, 400, 240, 26, 4, 0xFF8A6A3A);
        float px = 160, py = 300;
        // Each step draws a line from the previous point to the new one and sets a pearl there.
        // The absolute sine keeps every point between y 180 and 300, inside the stone: step 0
        // gives (170, 300), step 1 about (210, 232) and step 8 about (490, 180). Only that last
        // pearl glows, marking the end of the trail.
        for (int i = 0; i < 9; ++i) {
            const float nx = 170.0f + float(i) * 40, ny = 300.0f - 120 * std::abs(std::sin(float(i) * 0.6f));
            ThickLine(p, px, py, nx, ny, 3, 0xFF8A6A3A);
            Pearl(p, nx, ny, 9, i == 8);
            px = nx, py = ny;
        }
        Fish(p, 70, 220, 0.6f, kFishYellow, false, 0);
    });
    Panel(page, 0, 396, 552, 372, [](Image& p) {
        BrightReef(p, 310);
        // Five by four cells of 34 pixels take up 170 x 136 pixels from (60, 120), leaving the
        // right of the panel for the loose pieces and the magnifier.
        PieceBoard(p, 60, 120, 5, 4, 34, 7);
        for (int i = 0; i < 3; ++i)
            PuzzlePiece(p, 300.0f + float(i) * 62, 150.0f + float(i % 2) * 40, 50, i == 1 ? 0xFF5AB0E8 : 0xFFF2B04A);
        Magnifier(p, 470, 150, 34);
        Heroine(p, 290, 290, 0.7f, Pose::Swimming, false);
    });
    Panel(page, 552, 396, 472, 372, [](Image& p) {
        SeaBackdrop(p, kShallow, 0xFF083A60, 320, kSand);
        Pearl(p, 330, 290, 16, true);
        Heroine(p, 190, 150, 0.9f, Pose::Swimming, false);
        Fish(p, 70, 110, 0.6f, kFishOrange, false, 0);
        Fish(p, 90, 230, 0.5f, kFishBlue, false, 0);
        BubbleTrail(p, 250, 110, 4, 0.7f, 3);
    });
    const CaptionFont f = pp.Font(0.9f);
    // Captions are found by key, so the calls needn't follow the numbering: this panel carries
    // Intro_07 and Intro_06.
    Box(page, f, "Intro_07", 237, 7);
    Say(page, f, "Intro_06", 175, 190, 130, 275);
    Box(page, f, "Intro_09", 835, 7);
    Say(page, f, "Intro_08", 584, 90, 470, 230);
    Box(page, f, "Intro_10", 377, 440);
    Box(page, f, "Intro_11", 855, 460);
    return page;
}

Image HogIntroPage(const Pages& pp) {
    Image page(kPageW, kPageH, 0xFFFFFFFF);
    Panel(page, 0, 0, 1024, 384, [](Image& p) {
        SeaBackdrop(p, 0xFF3A9AC8, kDeep, 250, kSand);
        Heroine(p, 150, 150, 1.0f, Pose::Swimming, false);
        // The key, the pink shell, the orange starfish and the anchor come back on the slate in
        // the lower panel. Keep their kinds and colours the same in both, or the list no longer
        // shows what lies in the scene.
        Anchor(p, 380, 290, 1.2f);
        Bottle(p, 500, 300, 1.0f, 1.2f);
        Shell(p, 610, 310, 26, 0xFFF2A6C0);
        Key(p, 720, 320, 1.1f);
        Starfish(p, 820, 300, 30, 0xFFF5902C);
        Bottle(p, 930, 290, 0.9f, -0.5f);
        Shell(p, 280, 330, 20, 0xFFE8D8A0);
        Kelp(p, 980, 380, 200, kKelp, 3);
    });
    Panel(page, 0, 384, 1024, 384, [](Image& p) {
        SeaBackdrop(p, 0xFF2C80B0, 0xFF0A3A60, 290, kSand);
        // The list of things to find, on a slate.
        FillRounded(p, 700, 150, 260, 200, 18, 0xFF4A5A66, 0xFF2E3A44);
        FrameRounded(p, 700, 150, 260, 200, 18, 4, 0xFF8A6A3A);
        // Two rows of two, at x 780 and 880, painted after the slate so that they lie on it.
        Key(p, 780, 200, 0.8f);
        Shell(p, 880, 200, 18, 0xFFF2A6C0);
        Starfish(p, 780, 290, 22, 0xFFF5902C);
        Anchor(p, 880, 290, 0.7f);
        Magnifier(p, 260, 230, 70);
        // Same centre as the magnifier and less than half its radius, painted after it, so the
        // shell appears inside the lens.
        Shell(p, 260, 230, 30, 0xFFF2A6C0);
        Heroine(p, 90, 240, 0.8f, Pose::Swimming, false);
    });
    const CaptionFont f = pp.Font(0.85f);
    Box(page, f, "HOGIntro_00", 575, 174);
    Box(page, f, "HOGIntro_01", 510, 480);
    return page;
}

Image Briefing1Page(const Pages& pp) {
    Image page(kPageW, kPageH, 0xFFFFFFFF);
    Panel(page, 0, 0, 1024, 384, [](Image& p) {
        SeaBackdrop(p, 0xFF1E6A6A, 0xFF0A2A30, 300, 0xFFC8B888);
        // The stems stand at x 40 to 984 in heights of 220, 260 and 300. Their base at 390 is
        // below the panel's 384 pixels, so their feet are out of the picture.
        for (int i = 0; i < 9; ++i) Kelp(p, 40.0f + float(i) * 118, 390, 220 + 40 * float(i % 3), kKelp, float(i));
        // Painted from back to front: rock, dark cave opening, pearls in the opening, then the
        // eel. Another order would hide the cave or its hoard.
        Rock(p, 760, 330, 220, 130, 0xFF4A5560);
        FillEllipse(p, 760, 300, 110, 70, 0xFF101820);  // the cave
        for (int i = 0; i < 5; ++i) Pearl(p, 720.0f + float(i) * 20, 330.0f - float(i % 2) * 14, 10, true);
        Eel(p, 620, 290, 0.7f, true, 2);
    });
    Panel(page, 0, 384, 1024, 384, [](Image& p) {
        SeaBackdrop(p, 0xFF1E6A6A, 0xFF0A2A30, 320, 0xFFC8B888);
        Heroine(p, 140, 200, 1.0f, Pose::Swimming, false);
        PieceBoard(p, 300, 80, 6, 5, 40, 11);
        Eel(p, 760, 250, 0.9f, true, 2);
    });
    const CaptionFont f = pp.Font(0.85f);
    Box(page, f, "Briefing1_00", 390, 63);
    // The lower panel starts at y 384, so the tail's end at (800, 610) is (800, 226) inside it,
    // just above and beside the eel's head at (760, 250).
    Say(page, f, "Briefing1_01", 880, 540, 800, 610);
    return page;
}

Image Briefing2Page(const Pages& pp) {
    Image page(kPageW, kPageH, 0xFFFFFFFF);
    Panel(page, 0, 0, 1024, 384, [](Image& p) {
        SeaBackdrop(p, 0xFF0E2A48, 0xFF040C18, 330, 0xFF6A6450);
        Shipwreck(p, 620, 360, 1.0f);
        Heroine(p, 180, 250, 0.8f, Pose::Swimming, false);
        BubbleTrail(p, 250, 230, 5, 0.7f, 5);
    });
    Panel(page, 0, 384, 1024, 384, [](Image& p) {
        p.VerticalGradient(0, 0, p.Width(), p.Height(), 0xFF0A1420, 0xFF03070C);
        // Timbers of the hull all round, and the lamp's light.
        for (int i = 0; i < 6; ++i) ThickLine(p, 0, 40.0f + float(i) * 64, 1024, 20.0f + float(i) * 66, 10, 0xFF24180E);
        // Two see-through triangles share the tip (250, 180). The second lies wholly within the
        // first, so the light is strongest along the middle and weaker at the edges.
        p.FillTriangle(250, 180, 760, 40, 760, 360, 0x40FFF2B0);
        p.FillTriangle(250, 180, 620, 100, 620, 280, 0x30FFF2B0);
        Heroine(p, 180, 200, 1.0f, Pose::Swimming, false);
        // The lamp sits exactly on the tip of the light and is painted after the heroine so that
        // she doesn't cover it. Move the disc and both triangles together.
        p.FillCircle(250, 180, 16, 0xFFFFE890);
        Octopus(p, 870, 270, 1.0f, 0xFF9A4AA8, 2);
        // At x 640 the wide beam reaches down to about y 317, so the pearl at y 300 lies in the
        // light.
        Pearl(p, 640, 300, 12, true);
    });
    const CaptionFont f = pp.Font(0.85f);
    Box(page, f, "Briefing2_00", 390, 60);
    Box(page, f, "Briefing2_01", 305, 430);
    // With the panel's offset of 384 taken off, the tail ends at (860, 216), above the octopus's
    // centre at (870, 270).
    Say(page, f, "Briefing2_02", 910, 530, 860, 600);
    return page;
}

Image Final1Page(const Pages& pp) {
    Image page(kPageW, kPageH, 0xFFFFFFFF);
    Panel(page, 0, 0, 476, 384, [](Image& p) {
        BrightReef(p, 300);
        Pearl(p, 350, 150, 14, true);
        Pearl(p, 90, 130, 12, true);
    });
    Panel(page, 476, 0, 548, 384, [](Image& p) {
        SeaBackdrop(p, kShallow, kDeep, 320, kSand);
        Heroine(p, 280, 230, 1.0f, Pose::Waving, false);
        const uint32_t colours[] = {kFishOrange, kFishBlue, kFishYellow, 0xFFE86AB0};
        for (int i = 0; i < 6; ++i) {
            // Six steps of 1.05 radians come to 6.3, almost a full turn, so the fish are spaced
            // evenly on an ellipse around the heroine. Fish 0 is at (470, 220) and fish 3 close to
            // (90, 219).
            const float a = float(i) * 1.05f;
            Fish(p, 280 + 190 * std::cos(a), 220 + 110 * std::sin(a), 0.55f, colours[i % 4], i % 2 != 0, 0);
        }
    });
    Panel(page, 0, 384, 551, 384, [](Image& p) {
        SeaBackdrop(p, 0xFF1E5A6A, 0xFF081E28, 300, 0xFFB0A080);
        Rock(p, 300, 330, 260, 170, 0xFF4A5560);
        FillEllipse(p, 300, 280, 130, 80, 0xFF0A1218);
        Eel(p, 250, 270, 0.7f, false, 2);
    });
    Panel(page, 551, 384, 473, 384, [](Image& p) {
        p.VerticalGradient(0, 0, p.Width(), p.Height(), 0xFF1A4A66, 0xFF02060A);
        Eel(p, 380, 260, 0.6f, false, 2);
        for (int i = 0; i < 3; ++i) Pearl(p, 250.0f - float(i) * 40, 200.0f + float(i) * 30, 9, true);
        BubbleTrail(p, 120, 300, 4, 0.6f, 9);
    });
    // Three captions for four panels: the lower left one, with the eel in front of its cave, has
    // none.
    const CaptionFont f = pp.Font(0.9f);
    Box(page, f, "Final1_00", 190, 220);
    Box(page, f, "Final1_01", 790, 88);
    Box(page, f, "Final1_03", 875, 425);
    return page;
}

Image Final2Page(const Pages& pp) {
    Image page(kPageW, kPageH, 0xFFFFFFFF);
    // One panel covers the whole page from (0, 0), so panel and page coordinates are the same
    // here.
    Panel(page, 0, 0, 1024, 768, [](Image& p) {
        BrightReef(p, 640);
        // A second, denser set of rays over the four that BrightReef has already painted, making
        // this the brightest of the reef scenes.
        LightRays(p, 6, 0x22FFFFFF);
        Coral(p, 120, 660, 220, kCoralPurple, 5);
        Coral(p, 900, 660, 240, kCoralPink, 6);
        Pearl(p, 590, 200, 40, true);
        Heroine(p, 590, 330, 1.3f, Pose::Waving, false);
        Crab(p, 200, 600, 0.9f, 0);
        // The octopus and the eel are given mood 0 here, while the other pages show both with mood
        // 2.
        Octopus(p, 860, 420, 0.8f, 0xFF9A4AA8, 0);
        Eel(p, 180, 330, 0.55f, false, 0);
        const uint32_t colours[] = {kFishOrange, kFishBlue, kFishYellow, 0xFFE86AB0};
        // Height repeats every three fish and colour every four, so no two of the eight share
        // both; odd ones face left.
        for (int i = 0; i < 8; ++i)
            Fish(p, 120.0f + float(i) * 110, 90.0f + float(i % 3) * 50, 0.6f, colours[i % 4], i % 2 != 0, 0);
        // y 700 is below the floor line at 640, so this row of pearls lies on the sand.
        for (int i = 0; i < 6; ++i) Pearl(p, 330.0f + float(i) * 70, 700, 10, true);
    });
    const CaptionFont f = pp.Font(0.9f);
    Box(page, f, "Final2_00", 375, 430);
    Box(page, f, "Final2_01", 640, 580);
    return page;
}

// ---- the main menu's help pages ----

struct HelpFonts {
    RasterFont title, body;
};

// As the pages are painted and measured.
bool MakeHelpFonts(HelpFonts* f, std::string* error) {
    // The body font is tried only if the title font succeeded, so the error left behind belongs to
    // the first failure. The title's path is fixed, so that font file must be installed where the
    // tool runs.
    return RasteriseFont({"/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", 52, 0xFF1E4E8A, 2, 0xFFFFFFFF},
                         &f->title, error) &&
           RasteriseFont({DefaultFontPath(false), 27, 0xFF10243A}, &f->body, error);
}

// The words of a help page: its title and introduction centred on the page,
// each row's text beside its picture.
struct HelpWords {
    // What x means depends on align: the middle of the text for Centre, its left edge for Left. y
    // is the top of the first line, as HelpPageWords measures it.
    int x, y;
    bool title;
    TextAlign align;
    const char* text;
};

// The pictures beside the rows must end left of this. The widest group, the three discs on the
// second page, reaches x 198 + 18 = 216.
constexpr int kHelpRowX = 250;

// Entry 0 belongs to help_page_01.png and entry 1 to help_page_02.png. Line breaks are set by
// hand, and each row's y is matched by hand to a picture in HelpPage1 or HelpPage2, so move the
// two together.
const std::vector<HelpWords> kHelpWords[2] = {
    {{kPageW / 2, 60, true, TextAlign::Centre, "How to play"},
     {kPageW / 2, 140, false, TextAlign::Centre,
      "Pick a shining pearl on the map to play its level.\nEach level is one of four games:"},
     {kHelpRowX, 250, false, TextAlign::Left,
      "Sea chains: drag a path through three or more\npieces of one kind to collect them."},
     {kHelpRowX, 380, false, TextAlign::Left,
      "Picture puzzle: drag the pieces onto the frame\nand turn them until the picture is whole."},
     {kHelpRowX, 500, false, TextAlign::Left,
      "Hidden things: find everything on the list in\nthe scene. Clicking at random costs time!"},
     {kHelpRowX, 620, false, TextAlign::Left, "Oysters: open two shells at a time and\nfind the pairs hidden inside."}},
    {{kPageW / 2, 60, true, TextAlign::Centre, "Cups, badges and keys"},
     {kHelpRowX, 160, false, TextAlign::Left,
      "Finish a level quickly for a gold cup; slower\nearns silver or bronze. Play without the clock\nand every level "
      "gives bronze."},
     {kHelpRowX, 310, false, TextAlign::Left,
      "Dolphin, seahorse, sea star and turtle badges\nreward gold cups, high scores, long chains and\nsharp eyes. See "
      "them on the map's statistics."},
     {kHelpRowX, 460, false, TextAlign::Left,
      "F1 shows the help in a sea-chain level. Escape\npauses a level and asks whether to leave it.\nAlt+F4 ends the "
      "game."},
     {kHelpRowX, 600, false, TextAlign::Left,
      "Your progress is saved after every level, for\neach of up to ten players."}},
};

// The picture starts fully transparent and the outer shape is rounded, so the page's corners stay
// clear. That needs a format with alpha, which is why these pages are added as PNG and not as JPEG
// like the comics.
Image HelpPaper() {
    Image img(kPageW, kPageH, 0);
    FillRounded(img, 0, 0, kPageW, kPageH, 40, 0xFFF2CC6A, 0xFFB07A26);
    // An inset of 14 on each side takes 28 off the width and height, leaving an even rim of the
    // darker layer.
    FillRounded(img, 14, 14, kPageW - 28, kPageH - 28, 30, 0xFFFFF8E4, 0xFFF0E0B8);
    FrameRounded(img, 30, 30, kPageW - 60, kPageH - 60, 22, 2, 0x6010243A);
    return img;
}

// page indexes kHelpWords directly and isn't checked: only 0 and 1 are valid.
void PaintHelpWords(Image& img, const HelpFonts& f, int page) {
    for (const HelpWords& w : kHelpWords[page]) PaintText(img, w.title ? f.title : f.body, w.x, w.y, w.text, w.align);
}

Image HelpPage1(const HelpFonts& f) {
    Image img = HelpPaper();
    // Three by two cells of 38 pixels end at (194, 326), clear of the text column at 250 and of
    // the next row at 380.
    PieceBoard(img, 80, 250, 3, 2, 38, 3);
    for (int i = 0; i < 3; ++i) PuzzlePiece(img, 100.0f + float(i) * 42, 400.0f + float(i % 2) * 20, 36, 0xFF5AB0E8);
    Magnifier(img, 130, 520, 34);
    // Two shells alike in size and colour, standing for the pair that the row beside them speaks
    // of.
    Shell(img, 110, 640, 28, 0xFFF2A6C0);
    Shell(img, 170, 640, 28, 0xFFF2A6C0);
    PaintHelpWords(img, f, 0);
    return img;
}

Image HelpPage2(const HelpFonts& f) {
    Image img = HelpPaper();
    // Bronze, silver and gold tones from left to right, at x 110, 154 and 198.
    for (int i = 0; i < 3; ++i)
        img.FillCircle(110.0f + float(i) * 44, 190, 18, i == 0 ? 0xFFF0B07A : i == 1 ? 0xFFE4E8EC : 0xFFFFE27A);
    Starfish(img, 150, 340, 34, 0xFFF5902C);
    Key(img, 150, 490, 1.4f);
    Pearl(img, 150, 620, 20, true);
    PaintHelpWords(img, f, 1);
    return img;
}

}  // namespace

// Gives one list of text rectangles per help page, in page pixels and in the order of kHelpWords.
// The fonts are made before the clear, so on failure the caller's list is left as it was.
bool HelpPageWords(std::vector<std::vector<room::Box>>* pages, std::string* error) {
    HelpFonts f;
    if (!MakeHelpFonts(&f, error)) return false;
    pages->clear();
    for (const std::vector<HelpWords>& words : kHelpWords) {
        // The reference holds only until the next emplace_back on pages, so it is taken afresh for
        // each page.
        std::vector<room::Box>& boxes = pages->emplace_back();
        for (const HelpWords& w : words) {
            const RasterFont& font = w.title ? f.title : f.body;
            const PaintedSize size = PaintedTextSize(font, w.text);
            // Halving is in whole pixels: a centred text 301 wide at x 512 starts at 512 - 150 =
            // 362. Left-aligned text starts at x itself.
            const float left = float(w.align == TextAlign::Centre ? w.x - size.width / 2 : w.x);
            // The height is the number of lines times the font's line height, so a three-line text
            // at y 160 with a line height of 30 would end at y 250.
            boxes.push_back({left, float(w.y), left + float(size.width), float(w.y + size.lines * font.lineHeight)});
        }
    }
    return true;
}

bool AddComicContent(GameFolder& game, std::string* error) {
    // The font must be rasterised before any page function runs, because each one sizes its boxes
    // by it.
    Pages pages;
    // As the game's "arial_pro" is made, so the boxes fit what it draws.
    if (!RasteriseFont({DefaultFontPath(false), 20, 0xFFFFFFFF, 0, 0, 1.0f / 0.7f}, &pages.captionFont, error))
        return false;
    // The file numbers don't follow the story: comix4.jpg is the first ending page and comes
    // before the two briefings. Take the number from the call, not from the order of the functions
    // above.
    game.AddFile(Source::Image, "comix0.jpg", Background().EncodeJpeg(kJpegQuality));
    game.AddFile(Source::Image, "comix1.jpg", IntroPage1(pages).EncodeJpeg(kJpegQuality));
    game.AddFile(Source::Image, "comix2.jpg", IntroPage2(pages).EncodeJpeg(kJpegQuality));
    game.AddFile(Source::Image, "comix3.jpg", HogIntroPage(pages).EncodeJpeg(kJpegQuality));
    game.AddFile(Source::Image, "comix4.jpg", Final1Page(pages).EncodeJpeg(kJpegQuality));
    game.AddFile(Source::Image, "comix5.jpg", Briefing1Page(pages).EncodeJpeg(kJpegQuality));
    game.AddFile(Source::Image, "comix6.jpg", Briefing2Page(pages).EncodeJpeg(kJpegQuality));
    game.AddFile(Source::Image, "comix7.jpg", Final2Page(pages).EncodeJpeg(kJpegQuality));

    HelpFonts help;
    // By now the comic pictures are already in the game folder and they stay there when this
    // fails, so a false result can leave the content partly added.
    if (!MakeHelpFonts(&help, error)) return false;
    game.AddPng(Source::Image, "help_page_01.png", HelpPage1(help));
    game.AddPng(Source::Image, "help_page_02.png", HelpPage2(help));

    // The main script pulls in the caption file by name, which must stay the same as the one
    // created on the next line.
    game.Script(Source::Script, kMainScript).Include("story_texts.zev");
    ResourceScript& texts = game.Script(Source::Lang, "story_texts.zev");
    texts.Comment("The captions of the story comics.");
    // The table holds real line feeds, which CaptionBox and SpeechBalloon are given as they are.
    // Only the script needs them written out as "\n", hence the conversion here and not in the
    // table.
    for (const CaptionText& c : kCaptions) texts.Text(c.key, TextValue(c.text));
    return true;
}

}  // namespace contentgen

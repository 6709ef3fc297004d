// The game's GUI: the five fonts, the menu windows' framed panels with their
// labels, the push buttons (a normal and a highlighted picture per kind),
// check boxes, slider knobs, player-slot plates, the name entry's caret,
// the speech balloon and its "dialog.ogg" blip.
#include <cctype>

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/PaintText.h"
#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/TextRoom.h"

namespace contentgen {

namespace {

constexpr uint32_t kNavy = 0xFF0B213D;
constexpr uint32_t kGold = 0xFFE2B24C;
constexpr uint32_t kGoldLight = 0xFFFFE9A8;

std::string SerifBold() { return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"; }

// The fonts the game looks up by name. White fills take any tint; the dark
// outline keeps them readable on light and dark backgrounds alike.
struct GameFont {
    const char* name;
    FontStyle style;
};

std::vector<GameFont> GameFonts() {
    return {
        // Cells as tall as the line spacings their users draw them at need:
        // 0.5 for the messages' font (which also takes 0.8), 0.7 for the
        // tool tips'. The menus' and balloons' font, drawn at 0.5 too, stays
        // a little shorter: the name entry's box is as high as its cell,
        // and lies over the top of the OK button below it. Its face is a
        // little condensed: the records table writes its tabs' labels at
        // full size on tabs 80 pixels apart.
        {"sevilla_decor", {SerifBold(), 26, 0xFFFFFFFF, 2, kNavy, 1.7f, 22}},  // menus, balloons, panels
        {"arial_pro", {DefaultFontPath(false), 20, 0xFFFFFFFF, 0, 0, 1.0f / 0.7f}},  // tool tips, tinted dark
        {"font4", {DefaultFontPath(true), 26, 0xFFFFFFFF, 2, kNavy}},  // loading, map, credits
        {"num", {DefaultFontPath(true), 24, 0xFFFFFFFF, 2, 0xFF3A2200}},  // the HUD's figures
        {"msg_font", {SerifBold(), 44, 0xFFFFFFFF, 3, kNavy, 2.0f}},  // falling-letter messages
    };
}

// Fonts used only to paint the artwork's own labels.
struct Painters {
    RasterFont title, label, caption;
};

bool MakePainters(Painters* p, std::string* error) {
    return RasteriseFont({SerifBold(), 26, kGoldLight, 2, kNavy}, &p->title, error) &&
           RasteriseFont({SerifBold(), 21, 0xFFF4F0E0, 2, kNavy}, &p->label, error) &&
           RasteriseFont({DefaultFontPath(true), 17, 0xFFFFFFFF, 2, 0xFF0B2440}, &p->caption, error);
}

// A framed panel: a gold rim round deep water, a fine inner line, and a few
// bubbles in the corners.
Image Panel(int w, int h) {
    Image img(w, h, 0);
    FillRounded(img, 0, 0, float(w), float(h), 22, 0xFFF2CC6A, 0xFFB07A26);
    FillRounded(img, 6, 6, float(w - 12), float(h - 12), 17, 0xF2215F8F, 0xF20C2A4C);
    FrameRounded(img, 11, 11, float(w - 22), float(h - 22), 13, 1.5f, 0x90BFE4FF);
    for (int i = 0; i < 3; ++i) {
        img.Ring(24.0f + i * 9.0f, float(h) - 26.0f - i * 11.0f, 3.0f + i, 1.2f, 0x80DFF4FF);
        img.Ring(float(w) - 24.0f - i * 9.0f, 28.0f + i * 11.0f, 3.0f + i, 1.2f, 0x80DFF4FF);
    }
    return img;
}

// A sunken groove for a slider knob to run along, from x0 to x1.
void Groove(Image& img, int x0, int x1, int cy, uint32_t tint) {
    FillRounded(img, float(x0 - 6), float(cy - 7), float(x1 - x0 + 12), 14, 7, 0xFF06121F, 0xFF18324E);
    FillRounded(img, float(x0 - 3), float(cy - 3), float(x1 - x0 + 6), 6, 3, tint, LerpArgb(tint, 0xFF000000, 0.5f));
    for (int i = 0; i <= 10; ++i) img.FillRect(x0 + (x1 - x0) * i / 10, cy + 9, 1, i % 5 ? 3 : 6, 0xA0DFF4FF);
}

// A push button's picture: a rounded pill with its caption, deep blue with a
// gold rim, or lit gold when highlighted.
Image ButtonFace(int w, int h, const std::string& caption, bool lit, const Painters& p) {
    Image img(w, h, 0);
    const float r = float(h) / 2.0f;
    if (lit) {
        FillRounded(img, 0, 0, float(w), float(h), r, 0xFFFFF6D8, 0xFFE8B050);
        FillRounded(img, 2, 2, float(w - 4), float(h - 4), r - 2, 0xFFFFD36A, 0xFFE0841C);
    } else {
        FillRounded(img, 0, 0, float(w), float(h), r, kGold, 0xFF8A5A1A);
        FillRounded(img, 2, 2, float(w - 4), float(h - 4), r - 2, 0xFF3A94D6, 0xFF174E7C);
    }
    FillRounded(img, r * 0.6f, 3, float(w) - r * 1.2f, float(h) * 0.35f, float(h) * 0.17f, 0x60FFFFFF, 0x10FFFFFF);
    if (!caption.empty()) PaintText(img, p.caption, w / 2, (h - p.caption.lineHeight) / 2, caption);
    return img;
}

// One texture holding a kind's two pictures, normal above highlighted.
struct ButtonKind {
    const char* normal;
    const char* highlight;
    int w, h;
    const char* caption;
};

constexpr ButtonKind kButtons[] = {
    {"guiButtonOk1", "guiButtonOk2", 84, 38, "OK"},
    {"guiButtonYes1", "guiButtonYes2", 84, 40, "Yes"},
    {"guiButtonNo1", "guiButtonNo2", 84, 40, "No"},
    {"guiButtonClose1", "guiButtonClose2", 84, 40, "Close"},
    {"guiButtonCreate1", "guiButtonCreate2", 84, 36, "Create"},
    {"guiButtonDelete1", "guiButtonDelete2", 84, 36, "Delete"},
    {"guiButtonNext1", "guiButtonNext2", 84, 40, "Next"},
    {"guiButtonPrev1", "guiButtonPrev2", 84, 40, "Back"},
    {"guiButtonDetails1", "guiButtonDetails2", 100, 36, "Details"},
    {"guiButtonTimed1", "guiButtonTimed2", 110, 40, "Timed"},
    {"guiButtonUntimed1", "guiButtonUntimed2", 110, 40, "Untimed"},
    {"guiButtonSkipTutorN", "guiButtonSkipTutorHi", 130, 40, "Skip tutorial"},
};

// File names are lower case: the game's folder lookups are case-insensitive,
// the generator's checks insist on it.
std::string PictureFile(std::string name) {
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name + ".png";
}

// Declares one picture as a texture of its own and a sprite of all of it.
void AddPicture(GameFolder& game, ResourceScript& script, const std::string& name, const Image& img, float hotX = 0,
                float hotY = 0) {
    const std::string file = PictureFile(name);
    game.AddPng(Source::Image, file, img);
    script.Texture({name + "Tex", file});
    SpriteDecl s;
    s.name = name;
    s.texture = name + "Tex";
    s.w = float(img.Width());
    s.h = float(img.Height());
    s.hotX = hotX;
    s.hotY = hotY;
    script.Sprite(s);
}

// Two pictures of one size stacked in one texture, each its own sprite.
void AddPair(GameFolder& game, ResourceScript& script, const std::string& first, const std::string& second,
             const Image& a, const Image& b) {
    Image sheet(a.Width(), a.Height() * 2, 0);
    sheet.Paste(a, 0, 0);
    sheet.Paste(b, 0, a.Height());
    const std::string file = PictureFile(first);
    game.AddPng(Source::Image, file, sheet);
    script.Texture({first + "Tex", file});
    SpriteDecl s;
    s.texture = first + "Tex";
    s.w = float(a.Width());
    s.h = float(a.Height());
    s.name = first;
    script.Sprite(s);
    s.name = second;
    s.y = float(a.Height());
    script.Sprite(s);
}

// A question window: the panel with its question in two lines over the
// buttons' row.
Image Question(const std::string& text, const Painters& p) {
    Image img = Panel(344, 208);
    PaintText(img, p.label, 172, 44, text);
    return img;
}

Image OptionsPanel(const Painters& p) {
    Image img = Panel(440, 390);
    PaintText(img, p.title, 220, 10, "Options");
    PaintText(img, p.label, 220, 44, "Sound");
    Groove(img, 90, 350, 90, 0xFFE0483C);
    PaintText(img, p.label, 220, 132, "Music");
    Groove(img, 90, 350, 180, 0xFF3C7CE0);
    PaintText(img, p.label, 125, 258, "Full screen");
    PaintText(img, p.label, 310, 258, "Own cursor");
    return img;
}

Image UsersPanel(const Painters& p) {
    Image img = Panel(500, 380);
    PaintText(img, p.title, 250, 8, "Players");
    return img;
}

Image NamePanel(const Painters& p) {
    Image img = Panel(340, 198);
    PaintText(img, p.title, 170, 18, "Enter your name");
    // The text field under the edit widget (48, 67) - (282, 108).
    FillRounded(img, 46, 65, 238, 45, 9, kGold, 0xFF8A5A1A);
    FillRounded(img, 49, 68, 232, 39, 7, 0xFF061A30, 0xFF123456);
    return img;
}

Image CheckBox(bool checked) {
    Image img(40, 40, 0);
    FillRounded(img, 0, 0, 40, 40, 9, kGold, 0xFF8A5A1A);
    FillRounded(img, 3, 3, 34, 34, 7, 0xFF0A223E, 0xFF1D4C78);
    if (checked) {
        ThickLine(img, 10, 21, 17, 29, 6, 0xFF6BE07A);
        ThickLine(img, 17, 29, 31, 11, 6, 0xFF6BE07A);
    }
    return img;
}

Image Knob(uint32_t light, uint32_t dark) {
    Image img(28, 44, 0);
    FillRounded(img, 0, 0, 28, 44, 11, 0xFFFFFFFF, 0xFFB8C8D8);
    FillRounded(img, 3, 3, 22, 38, 9, light, dark);
    FillRounded(img, 7, 6, 8, 16, 4, 0x90FFFFFF, 0x10FFFFFF);
    return img;
}

Image SlotPlate(bool selected) {
    Image img(200, 44, 0);
    if (selected) {
        FillRounded(img, 0, 0, 200, 44, 13, 0xFFFFF3C4, 0xFFE0B050);
        FillRounded(img, 3, 3, 194, 38, 11, 0xFFF2C75A, 0xFFB07A24);
    } else {
        FillRounded(img, 0, 0, 200, 44, 13, 0xFF6A9AC4, 0xFF34597E);
        FillRounded(img, 2, 2, 196, 40, 11, 0xFF1E4670, 0xFF10304F);
    }
    return img;
}

// The speech balloon: a body right of a tail that ends at the hot spot, the
// point the balloon is opened at. Deep blue under a pale rim, so that the
// game's white text reads on it; its text starts near the top, its buttons
// sit on its lower edge, level with the point.
Image Balloon() {
    using namespace room;
    constexpr uint32_t kRim = 0xFFCFEAFF, kTop = 0xFF1C4C7C, kBottom = 0xFF0E2D50;
    Image img(kBalloonW, kBalloonH, 0);
    const float bodyW = float(kBalloonW) - kBalloonBodyLeft, r = 30;
    img.FillTriangle(60, 120, 150, 152, 0, 176, kRim);
    FillRounded(img, kBalloonBodyLeft, 0, bodyW, kBalloonBodyBottom, r, kRim, kRim);
    img.FillTriangle(68, 124, 144, 150, 6, 171, kBottom);
    FillRounded(img, kBalloonBodyLeft + kBalloonRim, kBalloonRim, bodyW - 2 * kBalloonRim,
                kBalloonBodyBottom - 2 * kBalloonRim, r - kBalloonRim, kTop, kBottom);
    return img;
}

// A tab of the records table: the table writes its red label on it, so its
// face is near black under a gold rim (lit: a brighter rim).
Image TabFace(bool lit) {
    using namespace room;
    Image img(kTabW, kTabH, 0);
    const float r = 6;
    FillRounded(img, 0, 0, kTabW, kTabH, r, lit ? 0xFFFFF0B0 : kGold, lit ? 0xFFFFC040 : 0xFF8A5A1A);
    FillRounded(img, 2, 2, kTabW - 4, kTabH - 4, r - 2, lit ? 0xFF140C06 : 0xFF060A14, lit ? 0xFF0E0804 : 0xFF03060C);
    return img;
}

// The name entry's caret: a gold bar, shown and hidden in turn. Each frame
// keeps a clear column either side, so smooth filtering never shows the
// bar in the hidden frame.
Image CaretSheet() {
    Image img(12, 24, 0);
    FillRounded(img, 1, 0, 4, 24, 2, 0xFFFFE27A, 0xFFE0A030);
    return img;
}

bool AddDialogSound(GameFolder& game, std::string* error) {
    // A bubble's blip: a quick rising sweep with a brighter echo.
    const Pcm low = Sweep(420.0f, 900.0f, 0.09f, Wave::Sine, 0.5f, 22050);
    const Pcm high = Sweep(700.0f, 1500.0f, 0.07f, Wave::Sine, 0.35f, 22050);
    Pcm blip = low;
    const size_t echo = size_t(0.08f * 22050);
    blip.samples.resize(echo + high.samples.size() + 2205, 0.0f);
    for (size_t i = 0; i < high.samples.size(); ++i) blip.samples[echo + i] += high.samples[i];
    std::vector<uint8_t> ogg;
    if (!EncodeVorbis(blip, 0.3f, &ogg, error)) return false;
    game.AddFile(Source::Sound, "dialog.ogg", std::move(ogg));
    return true;
}

}  // namespace

bool AddGuiContent(GameFolder& game, std::string* error) {
    ResourceScript& main = game.Script(Source::Script, kMainScript);
    main.Include("fonts.zev");
    main.Include("menus.zev");

    ResourceScript& fonts = game.Script(Source::Script, "fonts.zev");
    fonts.Comment("The game's fonts, one glyph per code page 1251 byte.");
    for (const GameFont& f : GameFonts()) {
        const std::string file = std::string(f.name) + ".fnt";
        if (!game.AddFont(Source::Font, file, f.style, nullptr, error)) return false;
        fonts.Font({f.name, file});
    }

    Painters p;
    if (!MakePainters(&p, error)) return false;
    ResourceScript& menus = game.Script(Source::Script, "menus.zev");
    menus.Comment("The menu windows, push buttons and speech balloons.");
    AddPicture(game, menus, "guiOptions", OptionsPanel(p));
    AddPicture(game, menus, "guiExit", Question("Do you really want\nto leave the game?", p));
    AddPicture(game, menus, "guiSkipHOG", Question("Skip this level\nand go on?", p));
    AddPicture(game, menus, "guiNewGame", Question("Start a new game?\nAll progress will be lost.", p));
    AddPicture(game, menus, "guiUsers", UsersPanel(p));
    AddPicture(game, menus, "guiDelete", Question("Delete this player?\nTheir progress will be lost.", p));
    AddPicture(game, menus, "guiEdit", NamePanel(p));
    AddPicture(game, menus, "guiBadName", Question("This name is taken.\nPlease choose another.", p));
    AddPicture(game, menus, "guiDialog", Balloon(), room::kBalloonHotX, room::kBalloonHotY);

    for (const ButtonKind& b : kButtons)
        AddPair(game, menus, b.normal, b.highlight, ButtonFace(b.w, b.h, b.caption, false, p),
                ButtonFace(b.w, b.h, b.caption, true, p));
    AddPair(game, menus, "guiButtonHSel1", "guiButtonHSel2", TabFace(false), TabFace(true));
    AddPair(game, menus, "guiCheck1", "guiCheck2", CheckBox(false), CheckBox(true));
    AddPair(game, menus, "guiNoSelect", "guiSelect", SlotPlate(false), SlotPlate(true));
    AddPicture(game, menus, "guiSliderRed", Knob(0xFFFF7A66, 0xFFB01E18));
    AddPicture(game, menus, "guiSliderBlue", Knob(0xFF7AC4FF, 0xFF1E4EB0));

    game.AddPng(Source::Image, "guiedcursor.png", CaretSheet());
    menus.Texture({"guiEdCursorTex", "guiedcursor.png"});
    AnimationDecl caret;
    caret.name = "guiEdCursor";
    caret.texture = "guiEdCursorTex";
    caret.w = 6;
    caret.h = 24;
    // Just after the text's last letter, drawn a third down the box: level
    // with the letters.
    caret.hotX = 0;
    caret.hotY = 14;
    caret.frames = 2;  // the second frame is the empty half of the picture
    caret.fps = 2;
    caret.mode = {"LOOP"};
    menus.Animation(caret);

    return AddDialogSound(game, error);
}

}  // namespace contentgen

// The build panel: "buildings.hdq" with six buildings for an underwater
// garden (one of them there from the start, two locked until another is
// built), their strip icons and pictures, the garden behind them and the
// lock sign.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/content/AquariumArt.h"
#include "tools/contentgen/content/ComicArt.h"
#include "tools/contentgen/content/Content.h"

namespace contentgen {

namespace {

constexpr int kIcon = 80;
constexpr int kCorner = 50;  // the strip is twice as high: it starts at y 668

struct Building {
    int id;
    const char* name;
    const char* picture;  // sprite names; the icon is "<picture>Icon"
    int x, y;             // where the picture stands
    int w, h;
    int costs[17];
    bool isDefault;
    int bubbleX, bubbleY, bubbleScale;  // percent; 0: no bubbles
    int locker;                         // -1: none
};

const Building kBuildings[] = {
    {1, "Coral castle", "bCastle", 120, 250, 220, 240, {0, 0, 6, 4, 0, 0, 2}, false, 230, 270, 100, -1},
    {2, "Shell house", "bShellHouse", 420, 330, 200, 170, {0, 0, 0, 5, 5}, false, 0, 0, 0, 1},
    {3, "Sunken arch", "bArch", 660, 260, 240, 240, {0, 0, 3, 0, 3, 3}, false, 780, 300, 80, -1},
    {4, "Pearl fountain", "bFountain", 400, 120, 180, 200, {0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 1}, false, 490, 150, 120, 3},
    {5, "Kelp garden", "bKelp", 880, 300, 130, 210, {0, 0, 4, 0, 0, 0, 4}, false, 0, 0, 0, -1},
    {6, "Old rock", "bRock", 20, 420, 200, 120, {}, true, 0, 0, 0, -1},
};

void DrawBuilding(Image& img, int id) {
    const float w = float(img.Width()), h = float(img.Height());
    switch (id) {
    case 1:  // towers of pink coral with a shell gate
        for (float tx : {0.2f, 0.5f, 0.8f}) {
            const float th = tx == 0.5f ? 0.9f : 0.7f;
            FillRounded(img, w * tx - 28, h * (1 - th), 56, h * th, 14, 0xFFF6A0B4, 0xFFD0506E);
            img.FillTriangle(w * tx - 34, h * (1 - th) + 4, w * tx + 34, h * (1 - th) + 4, w * tx, h * (1 - th) - 40,
                             0xFFB03A58);
        }
        FillRounded(img, w * 0.5f - 26, h - 70, 52, 70, 26, 0xFF5A2030, 0xFF3A1020);
        break;
    case 2:  // a great shell with a round door
        Shell(img, w / 2, h * 0.5f, h * 0.5f, 0xFFF2C8A0);
        img.FillCircle(w / 2, h * 0.72f, 22, 0xFF6A4426);
        img.Ring(w / 2, h * 0.72f, 22, 3, 0xFF3A2414);
        break;
    case 3:  // a rock arch overgrown with weed
        Rock(img, w * 0.2f, h, 50, h * 0.85f, 0xFF7A8490);
        Rock(img, w * 0.8f, h, 50, h * 0.85f, 0xFF7A8490);
        FillEllipse(img, w / 2, h * 0.25f, w * 0.48f, h * 0.2f, 0xFF6A747E);
        Kelp(img, w * 0.5f, h * 0.3f, 60, 0xFF2E8A4A, 1);
        break;
    case 4:  // a fountain of pearls
        FillRounded(img, 10, h - 50, w - 20, 50, 20, 0xFF8AC8E8, 0xFF3A7AA8);
        FillRounded(img, w / 2 - 14, h * 0.3f, 28, h * 0.55f, 10, 0xFFE8E0D0, 0xFFA8A090);
        for (int i = 0; i < 5; ++i) Pearl(img, w / 2 - 50 + float(i) * 25, h * 0.25f - float(i % 2) * 16, 10, true);
        break;
    case 5:  // kelp in a ring of stones
        for (int i = 0; i < 4; ++i) Kelp(img, 20 + float(i) * 30, h - 10, h - 30 - float(i % 2) * 40, 0xFF2E8A4A, float(i));
        for (int i = 0; i < 5; ++i) Rock(img, 12 + float(i) * 26, h - 6, 16, 10, 0xFF8A9098);
        break;
    default:  // the old rock that was always there
        Rock(img, w / 2, h - 10, w * 0.46f, h * 0.7f, 0xFF6A7480);
        Starfish(img, w * 0.65f, h * 0.45f, 16, 0xFFF5902C);
        break;
    }
}

// The building's picture fitted into a framed tile.
Image Icon(const Building& b) {
    Image img(kIcon, kIcon, 0);
    FillRounded(img, 2, 2, kIcon - 4, kIcon - 4, 14, 0xFF3A8AC0, 0xFF1A4A78);
    FrameRounded(img, 2, 2, kIcon - 4, kIcon - 4, 14, 3, 0xFFF2D27A);
    Image picture(b.w, b.h, 0);
    DrawBuilding(picture, b.id);
    const float fit = 60.0f / float(std::max(b.w, b.h));
    const Image small = Shrunk(picture, std::max(1, int(float(b.w) * fit)), std::max(1, int(float(b.h) * fit)));
    const int ox = (kIcon - small.Width()) / 2, oy = (kIcon - small.Height()) / 2;
    for (int y = 0; y < small.Height(); ++y)
        for (int x = 0; x < small.Width(); ++x) img.Blend(ox + x, oy + y, small.At(x, y));
    return img;
}

Image Garden() {
    Image img(1024, 768, 0);
    SeaBackdrop(img, 0xFF3A9AC8, 0xFF0B4A78, 470, 0xFFE8D0A0);
    LightRays(img, 5, 0x16FFFFFF);
    return img;
}

Image Padlock() {
    Image img(40, 48, 0);
    img.Ring(20, 18, 12, 5, 0xFF8A9098);
    FillRounded(img, 4, 18, 32, 28, 6, 0xFFF2CC6A, 0xFFB07A26);
    img.FillCircle(20, 30, 4, 0xFF3A2414);
    img.FillRect(19, 30, 3, 9, 0xFF3A2414);
    return img;
}

std::string BuildingsText() {
    std::string s = "// The build panel's buildings: BUILDING id { NAME ICON SPRITE COST (17 piece counts)\n"
                    "// ISDEF COORDS x y BUBBLE x y percent LOCKER id }.\n";
    for (const Building& b : kBuildings) {
        s += "BUILDING " + std::to_string(b.id) + "\n{\n";
        s += "\tNAME \"" + std::string(b.name) + "\"\n";
        s += "\tICON \"" + std::string(b.picture) + "Icon\"\n";
        s += "\tSPRITE \"" + std::string(b.picture) + "\"\n";
        s += "\tCOST";
        for (int c : b.costs) s += " " + std::to_string(c);
        s += "\n\tISDEF " + std::string(b.isDefault ? "1" : "0") + "\n";
        s += "\tCOORDS " + std::to_string(b.x) + " " + std::to_string(b.y) + "\n";
        if (b.bubbleScale > 0)
            s += "\tBUBBLE " + std::to_string(b.bubbleX) + " " + std::to_string(b.bubbleY) + " " +
                 std::to_string(b.bubbleScale) + "\n";
        if (b.locker >= 0) s += "\tLOCKER " + std::to_string(b.locker) + "\n";
        s += "}\n";
    }
    return s;
}

// A picture with a texture of its own and one sprite of all of it.
void Picture(GameFolder& game, ResourceScript& script, const std::string& name, const std::string& file,
             const Image& img, bool jpeg = false) {
    if (jpeg)
        game.AddFile(Source::Image, file, img.EncodeJpeg(90));
    else
        game.AddPng(Source::Image, file, img);
    script.Texture({name + "Tex", file});
    SpriteDecl s;
    s.name = name;
    s.texture = name + "Tex";
    s.w = float(img.Width());
    s.h = float(img.Height());
    script.Sprite(s);
}

}  // namespace

void AddBuildPanelContent(GameFolder& game) {
    game.Script(Source::Script, kMainScript).Include("build.zev");
    ResourceScript& script = game.Script(Source::Script, "build.zev");
    script.Comment("The build panel: its garden, strip and buildings.");
    Picture(game, script, "b_back", "b_back.jpg", Garden(), true);
    // The strip's tile, frame and arrows are the picture puzzle's tray's
    // ("scrollBack", "angleBorder", "Border", "Scroll"): one name, one picture.
    Picture(game, script, "locker", "b_locker.png", Padlock());
    for (const Building& b : kBuildings) {
        Image picture(b.w, b.h, 0);
        DrawBuilding(picture, b.id);
        std::string file = b.picture;
        for (char& c : file) c = char(std::tolower(static_cast<unsigned char>(c)));
        Picture(game, script, b.picture, file + ".png", picture);
        Picture(game, script, std::string(b.picture) + "Icon", file + "_icon.png", Icon(b));
    }
    game.AddText(Source::Data, "buildings.hdq", BuildingsText());
}

}  // namespace contentgen

// The front end's first screens: the splash pictures the entry point copies
// and the logo screen shows, the loading screen's backdrop, light rays,
// pearl and title, the main menu's oyster with its six choices and logo
// button, the loading music, the oyster's splash and the menu's texts.
#include <cmath>

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/PaintText.h"
#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/content/AquariumArt.h"
#include "tools/contentgen/content/Content.h"

namespace contentgen {

namespace {

constexpr int kScreenW = 1024, kScreenH = 768;
constexpr uint32_t kNavy = 0xFF0B213D;
constexpr uint32_t kGold = 0xFFE2B24C;
constexpr uint32_t kGoldLight = 0xFFFFE9A8;
constexpr float kPi = 3.14159265f;

std::string SerifBold() { return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"; }

struct Painters {
    RasterFont huge, title, subtitle, caption, icon, iconDark;
};

bool MakePainters(Painters* p, std::string* error) {
    return RasteriseFont({SerifBold(), 120, kGoldLight, 4, kNavy}, &p->huge, error) &&
           RasteriseFont({SerifBold(), 56, kGoldLight, 3, kNavy}, &p->title, error) &&
           RasteriseFont({DefaultFontPath(false), 28, 0xFFDFF4FF, 2, kNavy}, &p->subtitle, error) &&
           RasteriseFont({DefaultFontPath(true), 16, 0xFFFFFFFF, 2, 0xFF0B2440}, &p->caption, error) &&
           RasteriseFont({SerifBold(), 36, 0xFFFFF4D8, 0, 0}, &p->icon, error) &&
           RasteriseFont({SerifBold(), 36, 0xFF5A2A00, 0, 0}, &p->iconDark, error);
}

// A tiny fixed sequence instead of a random generator: the same content on
// every run.
float Scatter(int i, int salt) {
    uint32_t h = uint32_t(i) * 0x9E3779B9u + uint32_t(salt) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return float(h % 10000u) / 10000.0f;
}

// Deep water: light from above fading into the dark, soft shafts of light,
// dunes of sand at the bottom and bubbles on their way up.
Image UnderwaterBackdrop(uint32_t top, uint32_t bottom, int bubbles, int salt) {
    Image img(kScreenW, kScreenH, 0);
    img.VerticalGradient(0, 0, kScreenW, kScreenH, top, bottom);
    for (int s = 0; s < 5; ++s) {
        const float x = 120.0f + 190.0f * float(s) + 60.0f * Scatter(s, salt);
        for (int y = 0; y < kScreenH * 3 / 4; y += 2) {
            const float spread = 20.0f + float(y) * 0.18f;
            const float fade = 1.0f - float(y) / (kScreenH * 0.75f);
            const float lean = float(y) * 0.25f;
            for (int dx = -int(spread); dx <= int(spread); dx += 2) {
                const float edge = 1.0f - std::fabs(float(dx)) / spread;
                img.Blend(int(x + lean + float(dx)), y, 0xFFCFF2FF, 0.09f * fade * edge);
                img.Blend(int(x + lean + float(dx)), y + 1, 0xFFCFF2FF, 0.09f * fade * edge);
            }
        }
    }
    for (int x = 0; x < kScreenW; ++x) {
        const float dune = 690.0f + 18.0f * std::sin(float(x) * 0.011f + float(salt)) + 9.0f * std::sin(float(x) * 0.037f);
        for (int y = int(dune); y < kScreenH; ++y)
            img.Set(x, y, LerpArgb(0xFF9C8A5E, 0xFF4E4430, float(y - int(dune)) / float(kScreenH - int(dune) + 1)));
    }
    for (int b = 0; b < bubbles; ++b) {
        const float bx = 30.0f + Scatter(b, salt + 1) * (kScreenW - 60.0f);
        const float by = 40.0f + Scatter(b, salt + 2) * 620.0f;
        const float r = 3.0f + Scatter(b, salt + 3) * 9.0f;
        img.Ring(bx, by, r, 1.4f, 0x90DFF4FF);
        img.FillCircle(bx - r * 0.35f, by - r * 0.35f, r * 0.25f, 0x90FFFFFF);
    }
    return img;
}

// A pearl: a pale sphere with a warm sheen and a bright spot of light.
void DrawPearl(Image& img, float cx, float cy, float r) {
    img.FillCircle(cx, cy, r + 1.5f, 0x60000000);
    for (int i = 0; i < int(r); ++i) {
        const float t = float(i) / r;
        img.FillCircle(cx - t * r * 0.25f, cy - t * r * 0.25f, r * (1.0f - t), LerpArgb(0xFFB8A9C8, 0xFFFFFBF2, t));
    }
    img.FillCircle(cx - r * 0.35f, cy - r * 0.4f, r * 0.18f, 0xE0FFFFFF);
}

// The two copies the entry point makes and the card that follows them.
bool AddSplashPictures(GameFolder& game, const Painters& p) {
    Image team = UnderwaterBackdrop(0xFF0E4A78, 0xFF020C18, 40, 1);
    DrawPearl(team, 512, 250, 70);
    PaintText(team, p.title, 512, 380, "The Tavril Team");
    PaintText(team, p.subtitle, 512, 470, "presents");
    game.AddJpg(Source::Fsdata, "splash2.jpg", team, 88);

    Image engine = UnderwaterBackdrop(0xFF123C5E, 0xFF03101C, 30, 2);
    for (int i = 0; i < 6; ++i) engine.Ring(512, 240, 40.0f + 16.0f * float(i), 3.0f, LerpArgb(0xFFE2B24C, 0x30E2B24C, float(i) / 6));
    PaintText(engine, p.title, 512, 360, "Made with our own engine");
    PaintText(engine, p.subtitle, 512, 450, "SDL2, OpenGL and OpenAL Soft underneath");
    game.AddJpg(Source::Fsdata, "splash1.jpg", engine, 88);

    Image card = UnderwaterBackdrop(0xFF1B6A9A, 0xFF041626, 60, 3);
    PaintText(card, p.huge, 512, 230, "Tavril");
    PaintText(card, p.subtitle, 512, 400, "An undersea adventure");
    PaintText(card, p.caption, 512, 720, "Sample content, drawn in code");
    game.AddJpg(Source::Image, "logo7.jpg", card, 88);
    // The copies land here at every start.
    game.AddFolder(Source::Root, "logo");
    return true;
}

void AddSprite(ResourceScript& script, const std::string& name, const std::string& texture, float w, float h,
               float hotX, float hotY) {
    SpriteDecl s;
    s.name = name;
    s.texture = texture;
    s.w = w;
    s.h = h;
    s.hotX = hotX;
    s.hotY = hotY;
    script.Sprite(s);
}

// One picture as its own texture and a sprite of all of it.
void AddPicture(GameFolder& game, ResourceScript& script, const std::string& name, const Image& img, float hotX,
                float hotY) {
    const std::string file = name + ".png";
    game.AddPng(Source::Image, file, img);
    script.Texture({name + "Tex", file});
    AddSprite(script, name, name + "Tex", float(img.Width()), float(img.Height()), hotX, hotY);
}

// A ray of light for the loading screen: narrow and bright at the centre
// of the screen, widening and fading outward.
Image LightRay() {
    constexpr int w = 48, h = 300;
    Image img(w, h, 0);
    for (int y = 0; y < h; ++y) {
        const float t = float(y) / float(h - 1);
        const float half = 2.0f + t * (w / 2.0f - 2.0f);
        const float fade = (1.0f - t) * std::fmin(1.0f, t * 8.0f);
        for (int x = 0; x < w; ++x) {
            const float edge = 1.0f - std::fabs(float(x) - w / 2.0f) / half;
            if (edge > 0) img.Set(x, y, Argb(int(70.0f * fade * edge), 0xCF, 0xF4, 0xFF));
        }
    }
    return img;
}

// The game's title: gold letters on a soft glow with a wave beneath.
Image TitleLogo(const Painters& p) {
    Image img(520, 170, 0);
    for (int i = 0; i < 14; ++i)
        FillEllipse(img, 260, 80, 250.0f - float(i) * 12.0f, 70.0f - float(i) * 3.5f, 0x0C8FDFFF);
    PaintText(img, p.huge, 260, 6, "Tavril");
    for (int x = 60; x < 460; ++x) {
        const float y = 150.0f + 6.0f * std::sin(float(x) * 0.05f);
        img.FillCircle(float(x), y, 2.2f, kGold);
    }
    return img;
}

bool AddLoadingScreen(GameFolder& game, ResourceScript& script, const Painters& p, std::string* error) {
    game.AddJpg(Source::Image, "ls_fon.jpg", UnderwaterBackdrop(0xFF1E7AAE, 0xFF03182A, 0, 4), 90);
    script.Texture({"ls_fonTex", "ls_fon.jpg"});
    AddSprite(script, "ls_fon", "ls_fonTex", kScreenW, kScreenH, 0, 0);
    AddPicture(game, script, "ls_light", LightRay(), 24, 0);
    Image pearl(96, 96, 0);
    DrawPearl(pearl, 48, 48, 36);
    for (int i = 0; i < 4; ++i) {
        const float a = float(i) * kPi / 2.0f + 0.4f;
        ThickLine(pearl, 48 + std::cos(a) * 38, 48 + std::sin(a) * 38, 48 + std::cos(a) * 47, 48 + std::sin(a) * 47,
                  2.0f, 0xC0FFFFFF);
    }
    AddPicture(game, script, "ls_pearl", pearl, 48, 48);
    const Image logo = TitleLogo(p);
    AddPicture(game, script, "ls_logo", logo, float(logo.Width() / 2), float(logo.Height() / 2));

    ResourceScript& music = game.Script(Source::Script, "music.zev");
    const Pcm tune = ComposeLoop(5, 8, 76.0f, {50, 57, 55, 52}, 22050);
    std::vector<uint8_t> ogg;
    if (!EncodeVorbis(tune, 0.1f, &ogg, error)) return false;
    game.AddFile(Source::Sound, "loading.ogg", std::move(ogg));
    music.Music({"loading", "loading.ogg"});
    return true;
}

// The oyster's shell, opening over the frames: the lower shell with its
// ridges, the nacre inside with its pearl, and the lid lifting and turning
// its pale inner side to the viewer.
constexpr int kShellW = 256, kShellH = 288, kShellFrames = 12;
constexpr float kHingeY = 228.0f, kFloorY = 280.0f;

void DrawLid(Image& img, float cx, float base, float open) {
    // Hinged at the back: as it lifts it turns its pale inside to the viewer.
    const float ry = 50.0f + 12.0f * open;
    const float ly = base - 8.0f - 110.0f * open;
    FillEllipse(img, cx, ly, 118, ry, 0xFF4A3A5E);
    FillEllipse(img, cx, ly - 3, 110, ry - 5, LerpArgb(0xFF7E6A90, 0xFFF0C4CC, open));
    if (open > 0.3f) FillEllipse(img, cx, ly + 2, 92, ry - 16, LerpArgb(0xFF7E6A90, 0xFFFFE4E0, open));
    const uint32_t ridge = LerpArgb(0x70A898BE, 0x30FFFFFF, open);
    for (int r = -4; r <= 4; ++r) {
        const float a = float(r) * 0.3f;
        ThickLine(img, cx, ly + ry * 0.6f, cx + std::sin(a) * 100, ly - std::cos(a) * (ry - 6), 2.0f, ridge);
    }
    FillEllipse(img, cx - 40, ly - ry * 0.45f, 30, ry * 0.2f + 2.0f, 0x40FFFFFF);
}

void DrawShellFrame(Image& img, int ox, int oy, float open) {
    const float cx = float(ox) + kShellW / 2.0f;
    const float base = float(oy) + kHingeY;
    // Once well up, the lid stands behind the rest.
    const bool lidBehind = open >= 0.45f;
    if (lidBehind) DrawLid(img, cx, base, open);
    // The lower shell: a wide bowl with ridges fanning from the back.
    FillEllipse(img, cx, base, 120, 52, 0xFF3E2E50);
    FillEllipse(img, cx, base - 4, 114, 46, 0xFF6E5A7E);
    for (int r = -5; r <= 5; ++r) {
        const float a = float(r) * 0.26f;
        ThickLine(img, cx, base - 30, cx + std::sin(a) * 110, base + std::cos(a) * 40, 2.0f, 0x608C7AA0);
    }
    // Nacre and the pearl show as the lid lifts.
    if (open > 0.05f) {
        FillEllipse(img, cx, base - 6, 100.0f, 28.0f * open + 4.0f, 0xFFF2C8C8);
        FillEllipse(img, cx, base - 8, 86.0f, 22.0f * open + 2.0f, 0xFFFFE2DA);
        DrawPearl(img, cx, base - 14.0f - 8.0f * open, 14.0f + 12.0f * open);
    }
    if (!lidBehind) DrawLid(img, cx, base, open);
}

bool AddOyster(GameFolder& game, ResourceScript& script) {
    constexpr int perRow = 4;
    Image sheet(kShellW * perRow, kShellH * ((kShellFrames + perRow - 1) / perRow), 0);
    ZotAnimation zot;
    zot.pictureBase = "oyster_";
    zot.originX = kShellW / 2.0f;
    zot.originY = kFloorY;
    zot.fps = 16;
    for (int f = 0; f < kShellFrames; ++f) {
        const int x = (f % perRow) * kShellW, y = (f / perRow) * kShellH;
        // Eased: the lid starts slowly and settles at its widest.
        const float t = float(f) / float(kShellFrames - 1);
        DrawShellFrame(sheet, x, y, 0.5f - 0.5f * std::cos(t * kPi));
        zot.frames.push_back({0, 0, 0, float(x), float(y), float(kShellW), float(kShellH)});
    }
    game.AddZot(Source::Image, "oyster.zot", zot, {sheet});
    script.Zot({"oyster", "oyster.zot"});
    // The closed shell as a sprite of its own.
    script.Texture({"oysterTex", ZotPictureName(zot.pictureBase, 0)});
    AddSprite(script, "oyster", "oysterTex", kShellW, kShellH, kShellW / 2.0f, kFloorY);
    return true;
}

// The six choices rise out of the shell as round medallions with their
// captions: normal, highlighted and pressed.
enum class Face { Normal, Lit, Pressed };
// Low enough that the captions end above the footer line.
constexpr int kChoiceW = 124, kChoiceH = 88;
constexpr float kMedalX = kChoiceW / 2.0f, kMedalY = 33.0f, kMedalR = 31.0f;

void DrawIcon(Image& img, const std::string& kind, bool lit, const Painters& p) {
    const uint32_t ink = lit ? 0xFF5A2A00 : 0xFFFFF4D8;
    const RasterFont& glyphs = lit ? p.iconDark : p.icon;
    const float x = kMedalX, y = kMedalY;
    if (kind == "game") {
        img.FillTriangle(x - 9, y - 14, x - 9, y + 14, x + 15, y, ink);
    } else if (kind == "options") {
        for (int t = 0; t < 8; ++t) {
            const float a = float(t) * kPi / 4.0f;
            ThickLine(img, x + std::cos(a) * 10, y + std::sin(a) * 10, x + std::cos(a) * 17, y + std::sin(a) * 17, 6, ink);
        }
        img.FillCircle(x, y, 13, ink);
        img.FillCircle(x, y, 5, 0xFF174E7C);
    } else if (kind == "profile") {
        img.FillCircle(x, y - 8, 8.5f, ink);
        FillEllipse(img, x, y + 13, 15, 10, ink);
    } else if (kind == "about") {
        img.FillCircle(x, y - 13, 4, ink);
        ThickLine(img, x, y - 4, x, y + 14, 7, ink);
    } else if (kind == "help") {
        PaintText(img, glyphs, int(x), int(y) - glyphs.lineHeight / 2 - 3, "?");
    } else if (kind == "exit") {
        ThickLine(img, x - 11, y - 11, x + 11, y + 11, 7, ink);
        ThickLine(img, x + 11, y - 11, x - 11, y + 11, 7, ink);
    }
}

Image ChoiceFace(const std::string& kind, const std::string& caption, Face face, const Painters& p) {
    Image img(kChoiceW, kChoiceH, 0);
    const float x = kMedalX, y = kMedalY;
    img.FillCircle(x, y + 3, kMedalR + 1, 0x50000000);  // a shadow below
    img.FillCircle(x, y, kMedalR, face == Face::Lit ? 0xFFFFF0C0 : kGold);
    const uint32_t inner = face == Face::Lit ? 0xFFE8A63A : face == Face::Pressed ? 0xFF103A60 : 0xFF2A78B8;
    const uint32_t rim = face == Face::Lit ? 0xFFFFD36A : face == Face::Pressed ? 0xFF0A2440 : 0xFF174E7C;
    for (int i = 0; i < 8; ++i) img.FillCircle(x, y + float(i) * 0.5f, kMedalR - 4 - float(i), LerpArgb(inner, rim, float(i) / 8));
    if (face != Face::Pressed) FillEllipse(img, x, y - 16, 19, 7, 0x50FFFFFF);
    DrawIcon(img, kind, face == Face::Lit, p);
    PaintText(img, p.caption, kChoiceW / 2, kChoiceH - p.caption.lineHeight - 2, caption);
    return img;
}

void AddChoices(GameFolder& game, ResourceScript& script, const Painters& p) {
    const struct {
        const char* kind;
        const char* caption;
    } choices[] = {{"game", "Play"},  {"options", "Options"}, {"profile", "Players"},
                   {"about", "About"}, {"help", "Help"},       {"exit", "Exit"}};
    for (const auto& c : choices) {
        // The three faces stacked in one texture.
        Image sheet(kChoiceW, kChoiceH * 3, 0);
        const Face faces[] = {Face::Normal, Face::Lit, Face::Pressed};
        for (int i = 0; i < 3; ++i) sheet.Paste(ChoiceFace(c.kind, c.caption, faces[i], p), 0, kChoiceH * i);
        const std::string base = std::string("gui_menu_") + c.kind;
        game.AddPng(Source::Image, base + ".png", sheet);
        script.Texture({base + "Tex", base + ".png"});
        for (int i = 0; i < 3; ++i) {
            SpriteDecl s;
            s.name = base + std::to_string(i + 1);
            s.texture = base + "Tex";
            s.y = float(kChoiceH * i);
            s.w = kChoiceW;
            s.h = kChoiceH;
            script.Sprite(s);
        }
    }
}

// The logo button's two pictures, read by file name: a plaque with the
// game's name, brighter under the pointer.
Image LogoPlaque(bool lit, const Painters& p) {
    Image img(200, 76, 0);
    FillRounded(img, 0, 0, 200, 76, 20, lit ? 0xFFFFF0C0 : kGold, lit ? 0xFFE8A63A : 0xFF8A5A1A);
    FillRounded(img, 5, 5, 190, 66, 16, lit ? 0xFF3A9AE0 : 0xF2215F8F, lit ? 0xFF1B5C94 : 0xF20C2A4C);
    DrawPearl(img, 34, 38, 17);
    PaintText(img, p.caption, 118, 16, "Tavril");
    PaintText(img, p.caption, 118, 40, "on the web");
    return img;
}

Pcm Splash() {
    // Water parting: a falling rush of noise with a few bubbles after it.
    Pcm rush = Sweep(1800.0f, 300.0f, 0.45f, Wave::Noise, 0.35f, 22050);
    std::vector<Note> bubbles;
    for (int i = 0; i < 5; ++i)
        bubbles.push_back({0.15f + 0.07f * float(i), 0.06f, MidiToHz(76 + 3 * i), 0.25f, Wave::Sine});
    const Pcm blips = Render(bubbles, 0.7f, 22050, 1);
    Pcm out = blips;
    for (size_t i = 0; i < rush.samples.size() && i < out.samples.size(); ++i) out.samples[i] += rush.samples[i];
    return out;
}

void AddTexts(GameFolder& game) {
    ResourceScript& texts = game.Script(Source::Lang, "texts.zev");
    texts.Text("ClickMe", "Click to dive in");
    texts.Text("Loading", "Loading...");
    texts.Text("MainMenu_Welcome", "Hello, %s!\\nThe sea is waiting for you.");
    texts.Text("QRD_CopyLeft", "Tavril - a sample game, every picture and sound made in code");
}

}  // namespace

bool AddFrontEndContent(GameFolder& game, std::string* error) {
    Painters p;
    if (!MakePainters(&p, error)) return false;
    ResourceScript& main = game.Script(Source::Script, kMainScript);
    main.Include("frontend.zev");
    ResourceScript& script = game.Script(Source::Script, "frontend.zev");
    script.Comment("The loading screen, the main menu's oyster and its choices.");
    AddSplashPictures(game, p);
    if (!AddLoadingScreen(game, script, p, error)) return false;
    AddOyster(game, script);
    AddChoices(game, script, p);
    game.AddPng(Source::Fsdata, "logo_na.png", LogoPlaque(false, p));
    game.AddPng(Source::Fsdata, "logo_a.png", LogoPlaque(true, p));
    if (!AddOneShot(game, "ls_splash.ogg", Splash(), error)) return false;
    AddTexts(game);
    return true;
}

}  // namespace contentgen

// The picture puzzle, the hidden-object game and the memory game: two
// levels of each kind a player can win, with every picture, sound and text
// they name. Puzzle pictures are drawn in code and cut into their parts;
// hidden-object scenes hide at least ten items each; memory levels hold
// every item kind an even number of times. The memory items are the board
// pieces' own animations, which the level play content declares.
#include <string>
#include <vector>

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/LevelScenes.h"
#include "tools/contentgen/content/MiniGameArt.h"
#include "tools/contentgen/content/PresentationArt.h"

namespace contentgen {

namespace {

using namespace minigame;

// ---- picture puzzles ----

struct PuzzleLevel {
    const char* file;    // also the prefix of its pictures
    Image (*picture)();
    std::vector<int> columns, rows;  // the parts' widths and heights, summing to the picture's size
    int tolerance, seconds;
    const char* aquarium;
    const char* music;
};

const std::vector<PuzzleLevel>& PuzzleLevels() {
    static const std::vector<PuzzleLevel> levels = {
        {"puzzle01", IslandPicture, {252, 252, 251}, {212, 211}, 40, 240, "grotto", "level_lagoon.ogg"},
        {"puzzle02", ReefPicture, {189, 189, 189, 188}, {141, 141, 141}, 36, 360, "grotto", "level_deep.ogg"},
    };
    return levels;
}

void Append(std::string& values, int v) {
    values += ' ';
    values += std::to_string(v);
}

// A part's spot is given 3 pixels right of where it lies on the picture:
// the puzzle takes 3 off again.
std::string AddPuzzle(GameFolder& game, const PuzzleLevel& l) {
    const std::string prefix = std::string(l.file) + "_";
    const Image picture = l.picture();
    game.AddPng(Source::Image, prefix + "back.png", GhostPicture(picture, l.columns, l.rows));
    game.AddPng(Source::Image, prefix + "result.png", FinishedPicture(picture));
    std::string parts, points;
    int n = 0;
    for (int y = 0, r = 0; r < int(l.rows.size()); y += l.rows[size_t(r)], ++r)
        for (int x = 0, c = 0; c < int(l.columns.size()); x += l.columns[size_t(c)], ++c) {
            const int w = l.columns[size_t(c)], h = l.rows[size_t(r)];
            game.AddPng(Source::Image, prefix + std::to_string(++n) + ".png", CutPiece(picture, x, y, w, h));
            for (const int v : {x, y, w, h}) Append(parts, v);
            Append(points, x + 3);
            Append(points, y);
        }
    return "// A picture puzzle: drag the parts onto the picture.\nLEVEL 1\n{\n\tBACK \"" + prefix +
           "back.png\"\n\tASSUMPTION " + std::to_string(l.tolerance) + "\n\tTIME " + std::to_string(l.seconds) +
           "\n\tAQUARIUM \"" + l.aquarium + "\"\n\tMUSIC \"" + l.music + "\"\n\tELEMENTS \"" + prefix +
           "\"\n\tCOUNT " + std::to_string(n) + "\n\tPARTS" + parts + "\n\tPOINTS" + points + "\n}\n";
}

// ---- hidden objects ----

// What the hidden-object and memory levels begin with.
struct LevelHead {
    const char* file;
    int seconds;
    const char* aquarium;
    const char* music;
};

std::string HeadText(const char* comment, const LevelHead& h) {
    return "// " + std::string(comment) + "\nLEVEL 1\n{\n\tTIME " + std::to_string(h.seconds) + "\n\tAQUARIUM \"" +
           h.aquarium + "\"\n\tMUSIC \"" + h.music + "\"\n";
}

struct HiddenItem {
    const char* sprite;
    int x, y, depth;
    float scale;
    const char* name;
};

struct HogLevel {
    LevelHead head;
    std::vector<HiddenItem> items;
};

const std::vector<HogLevel>& HogLevels() {
    static const std::vector<HogLevel> levels = {
        {{"hog01", 300, "lagoon", "level_lagoon.ogg"},
         {{"hogAnchor", 120, 620, 40, 0.9f, "Anchor"},
          {"hogBottle", 610, 690, 30, 0.7f, "Bottle"},
          {"hogKey", 350, 470, 200, 0.6f, "Key"},
          {"hogCoin", 220, 700, 20, 0.6f, "Coin"},
          {"hogCrown", 540, 300, 320, 0.6f, "Crown"},
          {"hogCoin", 480, 600, 60, 0.5f, "Coin"},
          {"hogRing", 90, 400, 260, 0.6f, "Ring"},
          {"hogBoot", 420, 700, 15, 0.8f, "Boot"},
          {"hogTrident", 680, 600, 80, 0.8f, "Trident"},
          {"hogCompass", 290, 260, 380, 0.6f, "Compass"},
          {"hogCoin", 700, 430, 250, 0.5f, "Coin"},
          {"hogLantern", 160, 200, 420, 0.6f, "Lantern"}}},
        {{"hog02", 360, "reef", "level_reef.ogg"},
         {{"hogGoblet", 150, 650, 30, 0.8f, "Goblet"},
          {"hogBell", 640, 520, 150, 0.7f, "Bell"},
          {"hogConch", 330, 700, 20, 0.7f, "Conch"},
          {"hogHelmet", 90, 480, 220, 0.7f, "Helmet"},
          {"hogKey", 460, 420, 260, 0.6f, "Key"},
          {"hogCoin", 250, 560, 90, 0.6f, "Coin"},
          {"hogConch", 560, 660, 40, 0.6f, "Conch"},
          {"hogAnchor", 420, 250, 400, 0.7f, "Anchor"},
          {"hogBottle", 720, 330, 300, 0.6f, "Bottle"},
          {"hogKey", 700, 690, 25, 0.6f, "Key"},
          {"hogRing", 200, 330, 350, 0.6f, "Ring"},
          {"hogCompass", 600, 720, 10, 0.6f, "Compass"},
          {"hogLantern", 60, 300, 380, 0.7f, "Lantern"},
          {"hogCrown", 500, 560, 120, 0.6f, "Crown"},
          {"hogTrident", 330, 480, 240, 0.8f, "Trident"}}},
    };
    return levels;
}

std::string HogLevelText(const HogLevel& l) {
    std::string s = HeadText("A hidden-object level: find the things listed on the sail.", l.head);
    for (const HiddenItem& i : l.items)
        s += "\tSTATIC \"" + std::string(i.sprite) + "\" " + std::to_string(i.x) + " " + std::to_string(i.y) + " " +
             std::to_string(i.depth) + " " + FormatNumber(i.scale) + " \"" + i.name + "\"\n";
    return s + "}\n";
}

// ---- memory ----

// A shell by its place on the screen: the foot of the shell at (x, y).
struct Shell {
    int kind, x, y;
    float depth;
};

struct MemoryLevel {
    LevelHead head;
    float sceneScale;  // of its scene, which turns a screen y into a height
    std::vector<Shell> shells;
};

// Kinds 3 and 5 look alike (both coins) but do not pair: a level uses one
// of them only. The shells lie in rows just in front of the fish, which keep
// to depths from 4, and behind the game's hint balloon at depth 0. A fish
// turned back by two shells at once may slip nearer still; nearer, it swims
// lower on the screen, so the rows lie above the lowest 140 pixels, where
// such a fish would show. The crab stands at the right, clear of the rows.
const std::vector<MemoryLevel>& MemoryLevels() {
    static const std::vector<MemoryLevel> levels = {
        {{"memory01", 150, "deep", "level_reef.ogg"},
         kDeepScale,
         {{1, 180, 575, 1}, {3, 390, 575, 1}, {2, 600, 575, 1}, {4, 810, 575, 1},
          {4, 180, 465, 2}, {2, 390, 465, 2}, {1, 600, 465, 2}, {3, 810, 465, 2}}},
        {{"memory02", 200, "kelp", "level_lagoon.ogg"},
         kKelpScale,
         {{6, 180, 575, 1}, {1, 390, 575, 1}, {7, 600, 575, 1}, {2, 810, 575, 1},
          {8, 180, 465, 2}, {4, 390, 465, 2}, {6, 600, 465, 2}, {1, 810, 465, 2},
          {7, 180, 355, 3}, {2, 390, 355, 3}, {4, 600, 355, 3}, {8, 810, 355, 3}}},
    };
    return levels;
}

std::string MemoryLevelText(const MemoryLevel& l) {
    std::string s = HeadText("A memory level: open the oysters two at a time and pair what they hide.", l.head);
    for (const Shell& sh : l.shells)
        s += "\tOYSTER " + std::to_string(sh.kind) + " " + std::to_string(sh.x) + " " +
             FormatNumber(HeightAtScreenY(float(sh.y), sh.depth, l.sceneScale)) + " " + FormatNumber(sh.depth) +
             " \"\"\n";
    return s + "}\n";
}

// ---- sounds and texts ----

bool AddOneShot(GameFolder& game, const std::string& name, const Pcm& pcm, std::string* error) {
    std::vector<uint8_t> ogg;
    if (!EncodeVorbis(pcm, 0.3f, &ogg, error)) return false;
    game.AddFile(Source::Sound, name, std::move(ogg));
    return true;
}

Pcm Then(Pcm first, const Pcm& second) {
    first.samples.insert(first.samples.end(), second.samples.begin(), second.samples.end());
    return first;
}

bool AddSounds(GameFolder& game, std::string* error) {
    constexpr int kRate = 22050;
    // A part snaps into place: a wooden knock and a bright ping.
    const Pcm snap = Then(Sweep(420.0f, 120.0f, 0.06f, Wave::Triangle, 0.6f, kRate),
                          Render({{0.0f, 0.25f, MidiToHz(91), 0.25f}, {0.04f, 0.3f, MidiToHz(96), 0.18f}}, 0.4f,
                                 kRate, 1));
    // A shell hops: a soft bubbly pop.
    const Pcm hop = Sweep(260.0f, 700.0f, 0.09f, Wave::Sine, 0.4f, kRate);
    // A shell opens: a low creak rising.
    const Pcm open = Then(Sweep(110.0f, 190.0f, 0.22f, Wave::Square, 0.1f, kRate),
                          Sweep(500.0f, 900.0f, 0.08f, Wave::Sine, 0.25f, kRate));
    return AddOneShot(game, "1.ogg", snap, error) && AddOneShot(game, "10.ogg", hop, error) &&
           AddOneShot(game, "11.ogg", open, error);
}

void AddTexts(ResourceScript& texts) {
    texts.Text("HelpHint_20", "Click an oyster to look inside.\\nOpen two that hide the same\\nthing and they swim away!");
    // The hidden-object tutorial's balloon is drawn small: short lines.
    texts.Text("HelpHint_30", "Find the things written\\non the sail and click\\nthem in the picture.");
    texts.Text("HelpHint_31", "Stuck? The magnifier\\nbutton makes the first\\nthing on the list glow.");
    texts.Text("HelpHint_32", "Careful! Clicking\\nat random costs you\\nten seconds.");
}

void AddPictures(GameFolder& game, ResourceScript& script) {
    using art::AddPicture;
    AddPicture(game, script, "scrollBack", TrayBackground(), 0, 0);
    AddPicture(game, script, "Scroll", ScrollArrow(), 0, 0);
    AddPicture(game, script, "angleBorder", FrameCorner(), 0, 0);
    AddPicture(game, script, "Border", FrameBorder(), 0, 0);
    AddPicture(game, script, "aquaParus", Sail(), 0, 0);
    AddPicture(game, script, "RayGlowYellow", art::RadialGlow(128, 0xFFFFE070, 1.6f), 64, 64);
    for (const HiddenItemArt& item : HiddenItems()) AddPicture(game, script, item.sprite, item.draw(), 32, 32);
    AddPicture(game, script, "oystermini1", ShellBody(), kShellW / 2.0f, 50);
    AddPicture(game, script, "oystermini2", ShellShadow(), kShellW / 2.0f, 15);
    AnimationDecl lid;
    lid.name = "oysterminiani";
    lid.hotX = kShellW / 2.0f;
    lid.hotY = 50;
    lid.fps = 35;  // the shell sets its own pace; it plays once each way
    art::AddFrames(game, script, lid, ShellLid(), kLidOpeningFrames);
}

}  // namespace

bool AddMiniGameContent(GameFolder& game, std::string* error) {
    ResourceScript& main = game.Script(Source::Script, kMainScript);
    main.Include("minigames.zev");
    main.Include("minigames_texts.zev");
    ResourceScript& script = game.Script(Source::Script, "minigames.zev");
    script.Comment("The picture puzzle's frame, the hidden-object sail and items, the memory game's oyster.");
    AddPictures(game, script);
    ResourceScript& texts = game.Script(Source::Lang, "minigames_texts.zev");
    texts.Comment("English texts of the hidden-object and memory tutorials.");
    AddTexts(texts);
    if (!AddSounds(game, error)) return false;

    for (const PuzzleLevel& l : PuzzleLevels()) game.AddText(Source::Levels, std::string(l.file) + ".lvl", AddPuzzle(game, l));
    for (const HogLevel& l : HogLevels()) game.AddText(Source::Levels, std::string(l.head.file) + ".lvl", HogLevelText(l));
    for (const MemoryLevel& l : MemoryLevels())
        game.AddText(Source::Levels, std::string(l.head.file) + ".lvl", MemoryLevelText(l));
    return true;
}

}  // namespace contentgen

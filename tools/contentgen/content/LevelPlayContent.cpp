// Level play: the level list the map reads, the level files (six match-3
// levels from an easy start to boards with every piece and layer, and one
// level of each other kind), the pieces' and the board's pictures, the
// sounds and one-shot streams the board plays, the level music and the
// texts the level screen and the board show.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/LevelPlayArt.h"
#include "tools/contentgen/content/LevelScenes.h"

namespace contentgen {

namespace {

// Changes only the ASCII letters A to Z, so the result does not depend on the locale. File names
// built from mixed-case names pass through here both where the file is added and where the script
// names it, so the two spellings stay equal.
std::string ToLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// One row drives both the painting and the declaration: frames sets how many pictures FrameSheet
// draws and how many the script announces, so the two cannot drift apart. With loop false no mode
// is written at all and the declaration keeps its default.
struct AnimationArt {
    const char* name;
    int frames;
    float fps;
    bool loop;
};

// Every piece and board animation the game takes by name.
constexpr AnimationArt kAnimations[] = {
    {"aniRom", 8, 8, true},          {"aniSplash", 8, 16, false},      {"aniBox", 1, 1, true},
    {"aniMeduza", 8, 8, true},       {"aniMonet", 21, 20, true},       {"rakuska", 8, 6, true},
    {"key", 8, 8, true},             {"sunduk", 2, 1, false},          {"aniStar", 8, 8, true},
    {"seaurchin_black", 8, 6, true}, {"seaurchin_blue", 8, 6, true},   {"seaurchin_violet", 8, 6, true},
    {"aniUstrica", 8, 5, true},      {"bomb", 8, 12, true},            {"clock", 8, 4, true},
    {"groza", 8, 10, true},          {"aniGmap", 47, 1, false},        {"aniGold", 2, 1, false},
    {"aniKamni", 5, 1, false},       {"aniChain", 3, 1, false},        {"aniBlesk1", 8, 12, false},
    {"aniSelect", 8, 10, true},      {"aniArrow", 8, 10, true},        {"aniSijanie", 8, 16, false},
};

// A name that starts with "bonus" gets a different hot spot in AddPictures, so the prefix matters
// when a name is added here.
constexpr const char* kSmallSprites[] = {"bonusLife", "bonusMana", "sprGold", "sprGoldIce", "sprPlus3", "sprPlus5"};

// Gives each name a picture file, a texture that points at the file and an animation or sprite
// that points at the texture. Only the file name is lower-cased: aniRom becomes the file
// m3_anirom.png, the texture m3Tex_aniRom and the animation aniRom. The texture is declared before
// the entry that uses it.
void AddPictures(GameFolder& game, ResourceScript& script) {
    for (const AnimationArt& a : kAnimations) {
        const std::string file = std::string("m3_") + a.name + ".png";
        const std::string texture = std::string("m3Tex_") + a.name;
        // The lambda adds the animation's name and total frame count to the position and index
        // that FrameSheet supplies, so one sheet routine serves every entry of the table.
        game.AddPng(Source::Image, ToLower(file), FrameSheet(a.frames, [&](Image& img, int ox, int oy, int f) {
                        DrawPieceFrame(a.name, img, ox, oy, f, a.frames);
                    }));
        script.Texture({texture, ToLower(file)});
        AnimationDecl d;
        d.name = a.name;
        d.texture = texture;
        // These must agree with the cells FrameSheet lays out. With 64-pixel frames the hot spot
        // is at 32, 32.
        d.w = d.h = kPieceFrame;
        d.hotX = d.hotY = kPieceFrame / 2;
        d.frames = a.frames;
        d.fps = a.fps;
        if (a.loop) d.mode = {"LOOP"};
        script.Animation(d);
    }
    for (const char* name : kSmallSprites) {
        // Drawn before the declaration because the sprite takes its width and height from the
        // finished picture; a small picture can change size without any number being edited here.
        const Image img = DrawSmallSprite(name);
        const std::string file = ToLower(std::string("m3_") + name + ".png");
        game.AddPng(Source::Image, file, img);
        script.Texture({std::string("m3Tex_") + name, file});
        SpriteDecl s;
        s.name = name;
        s.texture = std::string("m3Tex_") + name;
        s.w = float(img.Width());
        s.h = float(img.Height());
        // The bonus marks sit on the lower right of their piece, the others
        // are placed by their centre.
        const bool mark = std::string(name).rfind("bonus", 0) == 0;
        // A hot spot of -6 lies outside the picture, above and to the left of its corner, so the
        // picture begins 6 pixels right of and below the point where it is placed. The same value
        // is used on both axes.
        s.hotX = mark ? -6.0f : s.w / 2;
        s.hotY = mark ? -6.0f : s.h / 2;
        script.Sprite(s);
    }
}

// Sounds ------------------------------------------------------------------

constexpr int kRate = 22050;

// Starts a note every step seconds and lets each sound for length seconds, so notes overlap when
// length is greater than step. The notes are MIDI numbers, and all share one level and wave.
Pcm Arpeggio(std::initializer_list<int> notes, float step, float length, Wave wave, float level) {
    std::vector<Note> n;
    float t = 0.0f;
    for (int note : notes) {
        n.push_back({t, length, MidiToHz(note), level, wave});
        t += step;
    }
    // After the loop t is already one step past the last start, so the clip ends step + 0.1
    // seconds after the last note. For levelstart.wav, four notes 0.09 apart with length 0.25: the
    // last note ends at 0.27 + 0.25 = 0.52 and the clip at 0.36 + 0.25 + 0.1 = 0.71.
    return Render(n, t + length + 0.1f, kRate, 1);
}

// A single note from time zero whose pitch is given as 0; the clip runs 0.05 seconds longer than
// the note.
Pcm Noise(float seconds, float level) { return Render({{0.0f, seconds, 0.0f, level, Wave::Noise}}, seconds + 0.05f, kRate, 1); }

// Adds the two clips from their first samples on and keeps the length of the longer one. Samples
// are matched by index alone, so both clips must have the same rate and channel layout. The sum is
// not rescaled, so the balance is set by the levels the callers pass.
Pcm Mix(const Pcm& a, const Pcm& b) {
    // The longer clip is copied as the base, and the next line picks the opposite one with the
    // same test. That keeps the index below in range for out; at equal lengths a is the base and b
    // is added.
    Pcm out = a.samples.size() >= b.samples.size() ? a : b;
    const Pcm& other = a.samples.size() >= b.samples.size() ? b : a;
    for (size_t i = 0; i < other.samples.size(); ++i) out.samples[i] += other.samples[i];
    return out;
}

// Encodes first and adds the file only on success, so a failed encoding leaves no entry for this
// name. The encoder receives the error pointer directly.
bool AddOgg(GameFolder& game, const std::string& file, const Pcm& pcm, std::string* error) {
    std::vector<uint8_t> ogg;
    if (!EncodeVorbis(pcm, 0.1f, &ogg, error)) return false;
    game.AddFile(Source::Sound, file, std::move(ogg));
    return true;
}

// Adds three groups: WAV files without a script entry, WAV files declared in the script under a
// name, and OGG streams without a script entry. Renaming a file in the first or last group
// therefore breaks whoever opens it by name, with no declaration to adjust.
bool AddSounds(GameFolder& game, ResourceScript& script, std::string* error) {
    // Opened by file name by the level screen.
    game.AddFile(Source::Sound, "levelstart.wav", EncodeWav16(Arpeggio({60, 64, 67, 72}, 0.09f, 0.25f, Wave::Triangle, 0.5f)));
    game.AddFile(Source::Sound, "levellose.wav", EncodeWav16(Arpeggio({67, 63, 60, 55}, 0.18f, 0.4f, Wave::Square, 0.25f)));
    game.AddFile(Source::Sound, "levelwin.wav",
                 EncodeWav16(Arpeggio({60, 64, 67, 72, 76, 79, 84}, 0.08f, 0.45f, Wave::Triangle, 0.45f)));

    // Declared sounds the board plays by name.
    const struct {
        const char* name;
        Pcm pcm;
    } sounds[] = {
        {"sndWarning", Arpeggio({47, 46}, 0.1f, 0.12f, Wave::Square, 0.3f)},
        {"sndChain", Mix(Arpeggio({91, 96}, 0.04f, 0.08f, Wave::Triangle, 0.4f), Noise(0.05f, 0.15f))},
        {"sndKamni", Mix(Noise(0.12f, 0.45f), Sweep(220, 90, 0.12f, Wave::Triangle, 0.4f, kRate))},
        {"sndCoins", Arpeggio({88, 93, 91, 96}, 0.05f, 0.12f, Wave::Sine, 0.4f)},
        {"sndGold", Arpeggio({84, 91}, 0.06f, 0.3f, Wave::Sine, 0.45f)},
        {"sndMove", Sweep(400, 900, 0.08f, Wave::Sine, 0.4f, kRate)},
    };
    // The script entry ties the mixed-case name to the lower-case file, for example sndWarning to
    // m3_sndwarning.wav.
    for (const auto& s : sounds) {
        const std::string file = ToLower(std::string("m3_") + s.name + ".wav");
        game.AddFile(Source::Sound, file, EncodeWav16(s.pcm));
        script.Sound({s.name, file});
    }

    // One-shot streams by file name.
    const struct {
        const char* file;
        Pcm pcm;
    } streams[] = {
        {"options.ogg", Arpeggio({72, 76, 79, 84}, 0.07f, 0.3f, Wave::Sine, 0.4f)},
        {"08.ogg", Arpeggio({84, 79, 84, 79}, 0.12f, 0.06f, Wave::Square, 0.2f)},
        {"09.ogg", Mix(Noise(0.6f, 0.6f), Sweep(180, 40, 0.6f, Wave::Triangle, 0.6f, kRate))},
        {"2.ogg", Sweep(600, 1200, 0.12f, Wave::Sine, 0.35f, kRate)},
        {"nomove.ogg", Arpeggio({64, 62, 59}, 0.15f, 0.3f, Wave::Triangle, 0.35f)},
        {"nomove2.ogg", Sweep(300, 1500, 0.2f, Wave::Sine, 0.3f, kRate)},
        {"crab_walk.ogg", Mix(Noise(0.05f, 0.2f), Arpeggio({50, 50, 50}, 0.1f, 0.04f, Wave::Square, 0.15f))},
    };
    // Stops at the first stream that cannot be encoded; the sounds added before it stay in game,
    // so the caller has to treat the whole result as failed.
    for (const auto& s : streams)
        if (!AddOgg(game, s.file, s.pcm, error)) return false;
    return true;
}

// The three level_ tracks are the ones the music fields in Match3Levels refer to, so a name
// changed here must change there too. Each track has its own fixed seed, tempo and chord list.
bool AddMusic(GameFolder& game, std::string* error) {
    // The level screen opens these by file name.
    const struct {
        const char* file;
        unsigned seed;
        float bpm;
        std::vector<int> chords;
    } tracks[] = {
        {"test.ogg", 3, 100.0f, {57, 53}},
        {"level_lagoon.ogg", 11, 104.0f, {60, 57, 53, 55}},
        {"level_reef.ogg", 17, 112.0f, {62, 57, 59, 55}},
        {"level_deep.ogg", 29, 88.0f, {52, 48, 50, 47}},
    };
    for (const auto& t : tracks)
        if (!AddOgg(game, t.file, ComposeLoop(t.seed, 8, t.bpm, t.chords, kRate), error)) return false;
    // The warning: a quick heartbeat.
    std::vector<Note> beats;
    // Eight beats, one every half second, each a strong thump and a weaker, lower one 0.18 seconds
    // later. Pitches are in hertz here, not MIDI numbers as in Arpeggio.
    for (int b = 0; b < 8; ++b) {
        const float t = float(b) * 0.5f;
        beats.push_back({t, 0.12f, 55.0f, 0.8f, Wave::Sine});
        beats.push_back({t + 0.18f, 0.1f, 50.0f, 0.6f, Wave::Sine});
    }
    // The eight half-second beats fill exactly 4.0 seconds. The last thump ends at 3.5 + 0.18 +
    // 0.1 = 3.78, so it is not cut and the pause before a repeat matches the pauses between beats.
    // Changing the beat count or spacing means changing this length.
    Pcm heart = Render(beats, 4.0f, kRate, 2);
    return AddOgg(game, "heart.ogg", heart, error);
}

// Levels -------------------------------------------------------------------

// A match-3 level drawn as two pictures of the 16 x 12 board (rows past the
// end are empty). Pieces: '#' no cell, '=' a rock, '.' a random piece, '-'
// a playable cell left empty, and explicit pieces: x box, r crab, y key,
// s chest, u wildcard, B bomb, T clock, L lightning, n black urchin.
// Layers: g gold, i gold under ice, p gold over a pearl, c one chain,
// d two chains, k a two-hit crust, K a three-hit stone, G gold in a chain.
struct Match3Level {
    // Name without extension; it also opens the generated file's first line and RowsFit's message.
    // AddLevelPlayContent appends .lvl.
    const char* file;
    int seconds;
    const char* music;
    const char* scene;
    // Written to the BALL line in this order, so the order of the pairs matters.
    std::vector<std::pair<int, int>> balls;  // kind, most on the board
    // Top row first, one character per column, 16 to a row. The number of rows also decides how
    // high the board is placed.
    std::vector<const char*> pieces;
    // Laid over pieces cell by cell. It may have fewer rows than pieces, and the missing rows then
    // count as having no layer; a mark over a '#' cell is dropped together with the cell.
    std::vector<const char*> layers;
};

// Returns the piece kind of a letter, or -1 for a character that names no fixed piece.
// Match3LevelText writes a cell with -1 as empty unless it is '.', so a new letter needs a case
// here before a picture can use it.
int ExplicitKind(char c) {
    switch (c) {
        case 'x': return 2;
        case 'r': return 3;
        case 'y': return 7;
        case 's': return 8;
        case 'u': return 1;
        case 'B': return 14;
        case 'T': return 15;
        case 'L': return 16;
        case 'n': return 10;
        default: return -1;
    }
}

// Has to succeed before Match3LevelText runs, because that function reads columns 0 to 15 of each
// row without checking. It looks at both pictures and reports the first row of the wrong width;
// the number of rows is not checked.
bool RowsFit(const Match3Level& l, std::string* error) {
    for (const auto* rows : {&l.pieces, &l.layers})
        for (const char* row : *rows)
            if (std::string(row).size() != 16) {
                *error = std::string(l.file) + ": a board row is not 16 cells wide: " + row;
                return false;
            }
    return true;
}

// Turns the two pictures into the level file: a header with time, music, scene and board position,
// then one CELL line for each cell that is not '#', row by row from the top.
std::string Match3LevelText(const Match3Level& l) {
    std::string s = "// " + std::string(l.file) + ": a match-3 level. Clear every gold cell.\n";
    s += "LEVEL 1\n{\n";
    s += "\tTIME " + std::to_string(l.seconds) + "\n";
    s += "\tMUSIC \"" + std::string(l.music) + "\"\n";
    s += "\tAQUARIUM \"" + std::string(l.scene) + "\"\n";
    // Compares the index of the last row, not the row count: a board of ten rows is judged by row
    // 9. The cast to int comes before the subtraction, so an empty picture gives -1 instead of a
    // huge unsigned number.
    const bool tall = int(l.pieces.size()) - 1 > kLowestLowRow;
    s += "\tPOSITIONS " + FormatNumber(kBoardX) + " " + FormatNumber(tall ? kTallBoardY : kBoardY) + "\n";
    // BALL before CELL: the cells name its pairs.
    s += "\tBALL = {";
    // For level01 the finished line reads BALL = { 9 30 11 30 12 30 4 30 }.
    for (auto [kind, max] : l.balls) s += " " + std::to_string(kind) + " " + std::to_string(max);
    s += " }\n";
    s += "\tCELL {\n";
    for (size_t r = 0; r < l.pieces.size(); ++r)
        for (int c = 0; c < 16; ++c) {
            const char p = l.pieces[r][c];
            // A position without a cell gets no line, so a cell's place comes from the column and
            // row written in its line, not from counting lines.
            if (p == '#') continue;
            // Past the end of layers the cell is read as '.', which leaves every layer value below
            // at 0.
            const char layer = r < l.layers.size() ? l.layers[r][c] : '.';
            // A playable cell has type 47. A rock has a type from 1 to 45 computed from its place,
            // so neighbours differ and each run writes the same file. In level02 the rock at
            // column 6, row 4 gives 42 + 12 = 54, 54 % 45 = 9, type 10; the one to its right gives
            // 61 % 45 = 16, type 17.
            const int type = p == '=' ? 1 + (c * 7 + int(r) * 3) % 45 : 47;
            const int gold = layer == 'g' || layer == 'p' || layer == 'G' ? 1 : layer == 'i' ? 2 : 0;
            const int ground = layer == 'k' ? 1 : layer == 'K' ? 3 : 0;
            const int chain = layer == 'c' || layer == 'G' ? 1 : layer == 'd' ? 2 : 0;
            const int pearl = layer == 'p' ? 1 : 0;
            // A random piece is 1 and an empty cell 0, but a fixed piece is 100 followed by its
            // kind, which makes its line one number longer. The chest at column 4, row 7 of
            // level04 becomes 4 7 47 0 100 8 0 0 0.
            std::string piece = p == '.' ? "1" : ExplicitKind(p) >= 0 ? "100 " + std::to_string(ExplicitKind(p)) : "0";
            if (p == '=') piece = "0";
            char line[160];
            // The order of the numbers is column, row, type, gold, piece, ground, chain, pearl.
            // The piece goes in as text because it may be one number or two.
            std::snprintf(line, sizeof line, "\t\t%d %d %d %d %s %d %d %d\n", c, int(r), type, gold, piece.c_str(),
                          ground, chain, pearl);
            s += line;
        }
    s += "\t}\n}\n";
    return s;
}

// Kinds: 4 jellyfish, 5 coins, 6 shell, 9 star, 10 black urchin, 11 blue
// urchin, 12 violet urchin, 13 oyster, 1 wildcard. The first pair of every
// level is an ordinary kind, so '.' cells take random pieces.
const std::vector<Match3Level>& Match3Levels() {
    // Built on the first call and shared afterwards, so callers get a reference to the same
    // unchanging list. Its order is the order in which the level files are added.
    static const std::vector<Match3Level> levels = {
        {"level01", 300, "level_lagoon.ogg", "lagoon", {{9, 30}, {11, 30}, {12, 30}, {4, 30}},
         {"################",
          "################",
          "####........####",
          "###..........###",
          "###..........###",
          "###..........###",
          "###..........###",
          "####........####"},
         {"................",
          "................",
          "................",
          "....gg....gg....",
          "....gggggggg....",
          "....gggggggg....",
          "....gg....gg....",
          "................"}},
        {"level02", 300, "level_reef.ogg", "reef", {{9, 30}, {11, 30}, {12, 30}, {4, 30}, {1, 3}},
         {"################",
          "################",
          "##............##",
          "##............##",
          "##....====....##",
          "##....====....##",
          "##............##",
          "##............##",
          "##............##"},
         {"................",
          "................",
          "................",
          "...iii....iii...",
          "...ggg....ggg...",
          "................",
          "....gggiiggg....",
          "................",
          "................"}},
        {"level03", 360, "level_lagoon.ogg", "kelp", {{9, 30}, {5, 30}, {6, 30}, {11, 30}},
         {"################",
          "################",
          "##............##",
          "##............##",
          "##...x....x...##",
          "##............##",
          "##............##",
          "##............##",
          "##............##"},
         {"................",
          "................",
          "................",
          "....kk....kk....",
          "...gccggggccg...",
          "....kk....kk....",
          "......dgdg......",
          "...KK......KK...",
          "................"}},
        {"level04", 400, "level_reef.ogg", "lagoon", {{13, 30}, {9, 30}, {12, 30}, {4, 30}},
         {"################",
          "################",
          "###.....r....###",
          "###..........###",
          "###..........###",
          "###..........###",
          "###..........###",
          "###.s....y...###"},
         {"................",
          "................",
          "................",
          "................",
          "...ggggpgggg....",
          "....gpgggpg.....",
          "................",
          "................"}},
        {"level05", 360, "level_deep.ogg", "deep", {{9, 30}, {11, 30}, {12, 30}, {6, 30}, {10, 2}},
         {"################",
          "################",
          "##............##",
          "##..B......T..##",
          "##............##",
          "##.....LL.....##",
          "##............##",
          "##..n......n..##",
          "##............##"},
         {"................",
          "................",
          "................",
          "................",
          "....gggggggg....",
          "....ig....gi....",
          "....gggggggg....",
          "................",
          "................"}},
        {"level06", 480, "level_deep.ogg", "reef",
         {{9, 25}, {11, 25}, {12, 25}, {4, 25}, {13, 25}, {5, 20}, {1, 3}, {10, 2}},
         {"################",
          "################",
          "#..............#",
          "#...x......x...#",
          "#....==..==....#",
          "#..B...r.....T.#",
          "#..............#",
          "#....L....L....#",
          "#..............#",
          "#.s.........y..#"},
         {"................",
          "................",
          "................",
          ".kk..........kk.",
          "..ggg......ggg..",
          "................",
          "..iGGgpggpgGGi..",
          "..KK........KK..",
          "....dgggggg.d...",
          "................"}},
    };
    return levels;
}

// The doubled backslash in an entry leaves a backslash and the letter n in the string, not a real
// line break, so each text is handed over as a single line.
void AddTexts(ResourceScript& texts) {
    const struct {
        const char* key;
        const char* text;
    } entries[] = {
        {"LevelLose", "The crab is gone!"},
        {"LevelTime", "Time is up!"},
        {"Level", "Level"},
        {"Complete", "Complete!"},
        {"Skipped", "Skipped"},
        {"No_moves", "No moves!"},
        {"Praising_00", "Good!"},
        {"Praising_01", "Nice!"},
        {"Praising_02", "Great!"},
        {"Praising_03", "Super!"},
        {"Praising_04", "Fantastic!"},
        {"PuzzleHint_Select", "Drag across three or more\\nmatching pieces to collect them."},
        {"PuzzleHint_Length", "Longer chains score more\\nand fill the power meter faster."},
        {"PuzzleHint_Time", "Clear all the gold\\nbefore the time runs out."},
        {"PuzzleHint_Ground1", "Collect the pieces that lie\\non gold to clear it."},
        {"PuzzleHint_Ground2", "The level is won when\\nno gold is left."},
        {"PuzzleHint_Pearl", "A pearl hides under this gold."},
        {"PuzzleHint_Universal", "The rainbow piece joins\\nany chain."},
        {"PuzzleHint_Chain", "Chained pieces stay put:\\neach chain you make\\nbreaks one link."},
        {"PuzzleHint_Ice", "Crust breaks when you collect\\npieces right next to it."},
        {"PuzzleHint_Key", "Bring the crab\\nnext to the key."},
        {"PuzzleHint_Chest", "Now bring the crab to this side\\nof the chest to open it."},
        {"PuzzleHint_Bomb", "Click the bomb to blast\\nits neighbours."},
        {"PuzzleHint_BombCrab", "Careful: a bomb\\nmust never blast\\nthe crab!"},
        {"PuzzleHint_UBlack", "Black urchins cannot\\nbe chained: blast them\\nor strike them."},
        {"PuzzleHint_Blue", "Ice covers this gold:\\nit takes two collections."},
        {"PuzzleHint_Lightwave", "Click the lightning\\nto strike fifteen\\npieces at once."},
        {"PuzzleHint_Clock", "Click the clock for\\nfifty more seconds."},
    };
    // The hints' balloons are small (drawn at 0.6 to 0.75): their lines
    // stay short.
    for (const auto& e : entries) texts.Text(e.key, e.text);
}

}  // namespace

// Adds all of the above to game and returns false at the first failure. Nothing already added is
// taken back, so after false the folder is incomplete and should not be used.
bool AddLevelPlayContent(GameFolder& game, std::string* error) {
    ResourceScript& main = game.Script(Source::Script, kMainScript);
    // These names must equal the ones passed to game.Script below, otherwise the main script would
    // include something other than what is filled here.
    main.Include("levelplay.zev");
    main.Include("levelplay_texts.zev");

    ResourceScript& script = game.Script(Source::Script, "levelplay.zev");
    script.Comment("The match-3 board: pieces, board layers, effect pictures and sounds.");
    AddPictures(game, script);
    if (!AddSounds(game, script, error) || !AddMusic(game, error)) return false;

    // The texts go under Source::Lang, not Source::Script, which keeps the wording apart from the
    // declarations of pictures and sounds.
    ResourceScript& texts = game.Script(Source::Lang, "levelplay_texts.zev");
    texts.Comment("English texts of the level screen and the match-3 board.");
    AddTexts(texts);

    // Each level is checked just before its text is built. A badly drawn row therefore stops the
    // run at that level, while the levels ahead of it in the list are already added.
    for (const Match3Level& l : Match3Levels()) {
        if (!RowsFit(l, error)) return false;
        game.AddText(Source::Levels, std::string(l.file) + ".lvl", Match3LevelText(l));
    }
    return true;
}

}  // namespace contentgen

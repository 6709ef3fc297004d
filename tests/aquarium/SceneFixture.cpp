/*
 * Builds a small world of resources in a scratch folder and turns what the renderer recorded back
 * into single primitives. SetUp writes the pictures, the animations and one script naming them,
 * mounts the folder, opens the platform and only then loads the script into the global gResMgr,
 * which TearDown deletes. A test then puts its drawing between BeginFrame and EndFrame and
 * recognises each part by its texture handle. Input takes another way: PressKey queues an event,
 * and RunFrames runs the loop that delivers it.
 */
#include "SceneFixture.h"

#include "aquarium/DepthToScreen.h"
#include "engine/platform/sys/headless/RecordingDevice.h"
#include "engine/resources/druxResMgr.h"
#include "tools/contentgen/Image.h"
#include "tools/contentgen/ZotFile.h"

namespace {

// name, texture size; each gets a sprite (or animation) of the same name.
struct Picture {
    const char* name;
    int w, h;
    // Pasted unchanged between the braces of the entry, so it must be valid script text.
    const char* extra;  // further keys of its entry
    const char* kind = "SPRITE";
};

const Picture kPictures[] = {
    {"rock", 64, 32, "RECT = 0, 0, 40, 20 HOTSPOT = 10, 18"},
    {"weed", 16, 32, "RECT = 0, 0, 8, 20 HOTSPOT = 4, 16"},
    {"flat", 16, 16, "RECT = 0, 0, 8, 8"},
    {"pad", 32, 8, "RECT = 0, 0, 20, 6 HOTSPOT = 10, 3"},
    {"sunlight", 16, 64, "RECT = 0, 0, 16, 64 HOTSPOT = 8, 0"},
    {"ls_bubble", 16, 16, "RECT = 0, 0, 16, 16 HOTSPOT = 8, 8"},
    {"bubble", 16, 16, "RECT = 0, 0, 16, 16 HOTSPOT = 8, 8"},
    {"fish_shadow", 32, 16, "RECT = 0, 0, 32, 16 HOTSPOT = 16, 8"},
    {"crab_telo", 32, 32, "RECT = 0, 0, 32, 32 HOTSPOT = 16, 30"},
    {"crab_pancyr", 32, 32, "RECT = 0, 0, 32, 32 HOTSPOT = 16, 30"},
    {"crab_eye1", 8, 8, "RECT = 0, 0, 8, 8 HOTSPOT = 4, 64"},
    {"crab_eye2", 32, 32, "RECT = 0, 0, 32, 32 HOTSPOT = 16, 30"},
    {"caustic", 64, 64, "RECT = 0, 0, 32, 32 FRAMES = 4 FPS = 10 MODE = LOOP", "ANIMATION"},
    {"pearls", 256, 64, "RECT = 0, 0, 64, 64"},
    {"pearls_sel", 1024, 64, "RECT = 0, 0, 64, 64"},
};

// Each has a 64 by 32 picture holding two frames of 32 by 32 side by side.
const char* const kCrabAnimations[] = {"crab_smile1", "crab_smile2", "crab_smile3", "crab_morganie1",
                                       "crab_walk1",  "crab_walk2",  "crab_claw1",  "crab_claw2",
                                       "crab_claw3",  "crab_claw4"};

// The heroine's poses and the octopus: frame counts and modes as the game
// needs them.
struct Pose {
    const char* name;
    int frames;
    // Mode words handed on to the ZOT file; an empty list adds none.
    std::vector<std::string> mode;
};
const Pose kPoses[] = {{"venka0", 4, {}}, {"venka1", 36, {}}, {"venka2", 40, {"FWD", "NOLOOP"}}, {"venka3", 4, {}},
                       {"osmi", 4, {}}};

}  // namespace

void SceneTest::SetUp() {
    std::string script;
    auto png = [&](const std::string& file, int w, int h) {
        // Plain white throughout: the tests tell pictures apart by handle, so only the sizes
        // matter.
        const std::vector<uint8_t> bytes = contentgen::Image(w, h, 0xFFFFFFFFu).EncodePng();
        folder_.Write(file, std::string(bytes.begin(), bytes.end()));
    };
    for (const Picture& p : kPictures) {
        const std::string file = std::string(p.name) + ".png";
        png(file, p.w, p.h);
        // The texture and the sprite share a name, and the sprite's entry refers to the texture by
        // it.
        script += std::string("TEXTURE \"") + p.name + "\" { FILENAME = \"" + file + "\" }\n";
        script += std::string(p.kind) + " \"" + p.name + "\" { TEXTURE = \"" + p.name + "\" " + p.extra + " }\n";
    }
    for (const char* name : kCrabAnimations) {
        png(std::string(name) + ".png", 64, 32);
        script += std::string("TEXTURE \"") + name + "\" { FILENAME = \"" + name + ".png\" }\n";
        // The walks loop; the rest play once, as the puppet restarts them.
        const bool walk = std::string(name).find("walk") != std::string::npos;
        script += std::string("ANIMATION \"") + name + "\" { TEXTURE = \"" + name +
                  "\" RECT = 0, 0, 32, 32 HOTSPOT = 16, 30 FRAMES = 2 FPS = 10" + (walk ? " MODE = LOOP" : "") +
                  " }\n";
    }
    for (const Pose& p : kPoses) {
        contentgen::ZotAnimation z;
        z.pictureBase = std::string(p.name) + "_";
        z.originX = 16;
        z.originY = 16;
        z.fps = 10;
        z.mode = p.mode;
        // Frames lie eight to a row in cells of 32 pixels: frame 35 is in column 3 of row 4, at
        // 96, 128. The 256 by 256 picture has room for 64 frames, so a longer pose would run off
        // it.
        for (int f = 0; f < p.frames; ++f) z.frames.push_back({0, 0, 0, float(f % 8) * 32, float(f / 8) * 32, 32, 32});
        folder_.Write(std::string(p.name) + ".zot", contentgen::ZotText(z));
        png(contentgen::ZotPictureName(z.pictureBase, 0), 256, 256);
        script += std::string("ZOT \"") + p.name + "\" { FILENAME = \"" + p.name + ".zot\" }\n";
    }
    script += "TEXT \"LevelName_01\" \"The first one\"\n";
    folder_.Write("scene.zev", script);
    // The folder must be mounted before the manager is made, since scene.zev is given by its bare
    // name and is found through the mount.
    drux().MountSource(folder_.Path().string().c_str(), false);
    ASSERT_TRUE(drux().OpenPlatform());
    gResMgr = new druxResMgr("scene.zev");
    // A global that tests may change, so it is set on the way in and again on the way out.
    gAquariumScale = 1100.0f;
}

void SceneTest::TearDown() {
    // The manager goes while its folder is still mounted, and the pointer is cleared so nothing
    // later reaches a deleted one.
    delete gResMgr;
    gResMgr = nullptr;
    drux().UnmountAllSources();
    gAquariumScale = 1100.0f;
}

void SceneTest::WriteScene(const std::string& text) const { folder_.Write("aquariums.ovx", text + "\n"); }

TextureHandle SceneTest::Texture(const char* name) const { return gResMgr->TextureByName(name); }

void SceneTest::BeginFrame() {
    drux().BeginDraw(nullptr);
    // Forgotten after BeginDraw, so whatever starting a frame records is not counted as the test's
    // drawing.
    backend().Recorder()->ForgetRecord();
}

// Ends the frame before reading the record. One recorded draw can hold several primitives, and
// each becomes an entry of its own: eight vertices of quads give two.
std::vector<SceneTest::Drawn> SceneTest::EndFrame() {
    drux().EndDraw();
    std::vector<Drawn> out;
    const Matrix4 identity = MatrixIdentity();
    for (const auto& d : backend().Recorder()->Draws()) {
        // Other kinds get 0, which stops the loop below at once and leaves them out. Vertices too
        // few for a whole primitive at the end are dropped as well.
        const int per = d.kind == DRUX_PRIM_QUADS ? 4 : d.kind == DRUX_PRIM_TRIANGLES ? 3 : 0;
        for (size_t i = 0; per && i + size_t(per) <= d.vertices.size(); i += size_t(per))
            out.push_back({d.kind, d.texture,
                           std::vector<VertexRecord>(d.vertices.begin() + long(i), d.vertices.begin() + long(i) + per),
                           d.depthTest, d.world == identity});
    }
    return out;
}

void SceneTest::RunFrames(int frames, const std::function<void()>& fn) {
    test::RunFrames(drux(), frames, [&] {
        fn();
        return false;
    });
}

// Only queues the key; an object sees it in the next RunFrames, not in a direct call of Update.
void SceneTest::PressKey(int vk) { backend().QueueEventNow(test::KeyDown(vk)); }

std::string Join(const std::vector<std::string>& log) {
    std::string out;
    for (const std::string& s : log) out += (out.empty() ? "" : ", ") + s;
    return out;
}

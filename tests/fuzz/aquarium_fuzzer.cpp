// Any bytes as "aquariums.ovx": the scene named "a" (and, as a second
// chance, the first name of the seeds) is loaded, lives a few seconds on
// the headless backend's clock and is drawn. The resource script names the
// sprites, animations and poses the seeds use, without their pictures, so
// the objects run their drawing with sprites that have no texture.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFiles.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/cAquarium.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "engine/resources/druxResMgr.h"

namespace {

// The ZOT file names must match the files World writes, and "scene.zev" carries this text to the
// resource manager.
const char kScript[] =
    "SPRITE \"rock1\" { TEXTURE = \"none\" RECT = 0, 0, 200, 140 HOTSPOT = 100, 132 }\n"
    "SPRITE \"rock_shadow\" { TEXTURE = \"none\" RECT = 0, 0, 240, 60 HOTSPOT = 120, 30 }\n"
    "SPRITE \"weed1\" { TEXTURE = \"none\" RECT = 0, 0, 48, 300 HOTSPOT = 24, 294 }\n"
    "SPRITE \"sunlight\" { TEXTURE = \"none\" RECT = 0, 0, 48, 256 HOTSPOT = 24, 0 }\n"
    "SPRITE \"ls_bubble\" { TEXTURE = \"none\" RECT = 0, 0, 32, 32 HOTSPOT = 16, 16 }\n"
    "SPRITE \"bubble\" { TEXTURE = \"none\" RECT = 0, 0, 16, 16 HOTSPOT = 8, 8 }\n"
    "SPRITE \"fish_shadow\" { TEXTURE = \"none\" RECT = 0, 0, 96, 32 HOTSPOT = 48, 16 }\n"
    "SPRITE \"crab_telo\" { TEXTURE = \"none\" RECT = 0, 0, 240, 112 HOTSPOT = 120, 104 }\n"
    "SPRITE \"crab_eye1\" { TEXTURE = \"none\" RECT = 0, 0, 16, 16 HOTSPOT = 8, 68 }\n"
    "ANIMATION \"caustic\" { TEXTURE = \"none\" RECT = 0, 0, 256, 128 FRAMES = 8 FPS = 6 MODE = LOOP }\n"
    "ANIMATION \"crab_walk1\" { TEXTURE = \"none\" RECT = 0, 0, 240, 112 FRAMES = 6 FPS = 10 MODE = LOOP }\n"
    "ANIMATION \"crab_claw3\" { TEXTURE = \"none\" RECT = 0, 0, 240, 112 FRAMES = 4 FPS = 4 }\n"
    "ZOT \"venka0\" { FILENAME = \"venka0.zot\" }\n"
    "ZOT \"venka1\" { FILENAME = \"venka1.zot\" }\n"
    "ZOT \"venka2\" { FILENAME = \"venka2.zot\" }\n";

// Builds one ANIMATION block with a RECT line per frame, as many as FRAMES announces. The fourth
// number moves by 4 a frame, so frame 3 has 12; an empty mode leaves the MODE setting out.
std::string Pose(int frames, const char* mode) {
    std::string text = std::string("ANIMATION { TEXTURE = \"v_\" HOTSPOT = 64, 64 FRAMES = ") +
                       std::to_string(frames) + " FPS = 10 " + mode + "\n";
    for (int f = 0; f < frames; ++f) text += "RECT = 0, 0, 0, " + std::to_string(f * 4) + ", 0, 128, 128\n";
    return text + "}\n";
}

// Holds what all runs share. The scene member is constructed before the constructor's body runs,
// so cAquarium's own constructor cannot count on the backend or gResMgr being set up.
struct World {
    World() : drux(static_cast<DRUX_Impl*>(AcquireDrux(1))) {
        fuzz::ScratchSource& source = fuzz::ScratchSource::Get();
        auto headless = sys::CreateHeadlessBackend();
        // The raw pointer is taken before the move hands the backend to drux, since the fuzz loop
        // still needs it to advance the clock.
        backend = headless.get();
        drux->UseBackend(std::move(headless));
        drux->OpenPlatform();
        backend->Recorder()->KeepVertices(false);
        auto text = [&](const char* name, const std::string& t) {
            source.Write(name, reinterpret_cast<const uint8_t*>(t.data()), t.size());
        };
        // Script and poses are written before the resource manager is made, so that it finds them
        // in the scratch folder mounted by ScratchSource.
        text("scene.zev", kScript);
        text("venka0.zot", Pose(4, ""));
        text("venka1.zot", Pose(36, ""));
        text("venka2.zot", Pose(40, "MODE = FWD, NOLOOP"));
        gResMgr = new druxResMgr("scene.zev");
    }
    DRUX_Impl* drux;
    sys::HeadlessBackend* backend;
    cAquarium scene;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Inputs above 16384 bytes are skipped, which keeps single runs short.
    if (size > (1u << 14)) return 0;
    // Built on the first accepted input and kept for later ones, so state a run changes has to be
    // put back at the end.
    static World world;
    if (!fuzz::ScratchSource::Get().Write("aquariums.ovx", data, size)) return 0;
    for (const char* name : {"a", "mainmenu"}) {
        world.scene.LoadAquarium(name);
        // Twelve steps of 0.6 seconds make 7.2 seconds a scene. The clock is moved by 600 before
        // each Update so that both tell the same time.
        for (int frame = 0; frame < 12; ++frame) {
            world.backend->AdvanceClock(600);
            world.scene.Update(0.6f);
        }
        world.drux->BeginDraw(nullptr);
        world.scene.Draw();
        world.drux->EndDraw();
    }
    // Empties the scene and resets the global scale, so that a result depends on the current input
    // and not on those before it.
    world.scene.Clear();
    gAquariumScale = 1100.0f;
    return 0;
}

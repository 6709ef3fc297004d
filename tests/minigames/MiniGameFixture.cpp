/*
 * Gives the mini-game tests their common set-up: one script of sprites, animations and hint texts,
 * applied after the base fixture's own set-up, so the tests can count on fixed picture sizes.
 */
#include "MiniGameFixture.h"


namespace {

// Tests work out positions from these sizes, so changing one shifts their expected numbers:
// angleBorder's width of 24 puts the puzzle frame's right-hand corners at right + 3 - 24 = right -
// 21.
constexpr const char* kScript =
    "SPRITE RayGlow { RECT = 0, 0, 128, 128 HOTSPOT = 64, 64 }\n"
    "SPRITE RayGlowYellow { RECT = 0, 0, 128, 128 HOTSPOT = 64, 64 }\n"
    "SPRITE aquaParus { RECT = 0, 0, 272, 420 }\n"
    "SPRITE star { RECT = 0, 0, 40, 30 HOTSPOT = 20, 15 }\n"
    "SPRITE shell { RECT = 0, 0, 60, 40 HOTSPOT = 30, 20 }\n"
    "SPRITE oystermini1 { RECT = 0, 0, 112, 70 HOTSPOT = 56, 50 }\n"
    "SPRITE oystermini2 { RECT = 0, 0, 112, 30 HOTSPOT = 56, 15 }\n"
    "ANIMATION oysterminiani { RECT = 0, 0, 112, 70 HOTSPOT = 56, 50 FRAMES = 8 FPS = 35 }\n"
    "ANIMATION aniMeduza { RECT = 0, 0, 48, 48 HOTSPOT = 24, 24 FRAMES = 4 FPS = 10 MODE = LOOP }\n"
    "ANIMATION aniMonet { RECT = 0, 0, 48, 48 HOTSPOT = 24, 24 FRAMES = 4 FPS = 10 MODE = LOOP }\n"
    "ANIMATION seaurchin_blue { RECT = 0, 0, 48, 48 HOTSPOT = 24, 24 FRAMES = 4 FPS = 10 MODE = LOOP }\n"
    "SPRITE scrollBack { RECT = 0, 0, 64, 64 }\n"
    "SPRITE Scroll { RECT = 0, 0, 30, 60 }\n"
    "SPRITE angleBorder { RECT = 0, 0, 24, 24 }\n"
    "SPRITE Border { RECT = 0, 0, 32, 12 }\n"
    "TEXT HelpHint_20 = \"Open two shells\"\n"
    "TEXT HelpHint_30 = \"Find the things\"\n"
    "TEXT HelpHint_31 = \"Use the hint\"\n"
    "TEXT HelpHint_32 = \"Careful\"\n";

}  // namespace

void MiniGameTest::SetUp() {
    // Clears gProfile, seeds the random numbers and creates gAquarium, so a derived fixture must
    // get through this before it touches the scene.
    MiniGamePlay<ScriptedScene>::SetUp();
    UseScript(kScript);
}

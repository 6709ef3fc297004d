// The entry point's file and process steps around the application's run.
#pragma once

#include <filesystem>

// Deletes every "logo/*.jpg" below base and copies the splash pictures
// there: "fsdata/splash2.jpg" to "logo/logo1.jpg", then "fsdata/splash1.jpg"
// to "logo/logo2.jpg" (to "logo/logo1.jpg" when the first copy failed).
// Failures are ignored: the logo screen has a picture of its own.
void PrepareSplashCopies(const std::filesystem::path& base);

class c_DRUX;

// After the run: the web address of "Play.url" opened through the platform
// (only an http or https one), then "fscommand/wgame.exe" started in the
// folder "fscommand" without waiting when it can be executed. The program
// the original release started for "Play.url" is a data file ("data/game.dat")
// and is never run. Failures are ignored.
void StartSiblingPrograms(const std::filesystem::path& base, c_DRUX& platform);

// The entry point's file and process steps around the application's run.
#pragma once

#include <filesystem>

// Deletes every "logo/*.jpg" below base and copies the splash pictures
// there: "fsdata/splash2.jpg" to "logo/logo1.jpg", then "fsdata/splash1.jpg"
// to "logo/logo2.jpg" (to "logo/logo1.jpg" when the first copy failed).
// Failures are ignored: the logo screen has a picture of its own.
void PrepareSplashCopies(const std::filesystem::path& base);

// Starts the sibling programs, without waiting, when they exist and can be
// executed: "data/game.dat" when "Play.url" exists, then "fscommand/wgame.exe"
// in the folder "fscommand". Failures are ignored.
void StartSiblingPrograms(const std::filesystem::path& base);

// Placeholder bodies: every operation answers "nothing there".
#include "engine/platform/DRUX_Impl.h"

bool DRUX_Impl::OpenPlatform() { return false; }
void DRUX_Impl::ClosePlatform() { }
bool DRUX_Impl::RunMainLoop() { return false; }
float DRUX_Impl::ElapsedSeconds() { return 0.0f; }
float DRUX_Impl::FrameSeconds() { return 0.0f; }
int DRUX_Impl::FramesPerSecond() { return 0; }
void DRUX_Impl::SeedRandom([[maybe_unused]] unsigned seed) { }
int DRUX_Impl::NextRandomInt([[maybe_unused]] int min, [[maybe_unused]] int max) { return 0; }
float DRUX_Impl::NextRandomFloat([[maybe_unused]] float min, [[maybe_unused]] float max) { return 0.0f; }
bool DRUX_Impl::ShellOpen([[maybe_unused]] const char* target) { return false; }

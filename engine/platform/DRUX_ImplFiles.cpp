// Placeholder bodies: every operation answers "nothing there".
#include "engine/platform/DRUX_Impl.h"

unsigned char* DRUX_Impl::ReadWholeFile([[maybe_unused]] const char* name, [[maybe_unused]] int* size) { return nullptr; }
void DRUX_Impl::FreeFileData([[maybe_unused]] unsigned char* data) { }
bool DRUX_Impl::MountSource([[maybe_unused]] const char* path, [[maybe_unused]] bool listOnly) { return false; }
void DRUX_Impl::UnmountSource([[maybe_unused]] const char* path) { }
void DRUX_Impl::UnmountAllSources() { }

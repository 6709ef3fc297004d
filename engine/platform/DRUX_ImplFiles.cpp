// Whole-file reads and search sources: the engine interface's side of the
// mount list kept in SearchPath.
#include "engine/platform/DRUX_Impl.h"

unsigned char* DRUX_Impl::ReadWholeFile(const char* name, int* size) { return files_.Read(name, size); }

void DRUX_Impl::FreeFileData(unsigned char* data) { SearchPath::Free(data); }

bool DRUX_Impl::MountSource(const char* path, bool listOnly) {
    render_.ForgetImageNames();
    return files_.Mount(path, listOnly);
}

void DRUX_Impl::UnmountSource(const char* path) {
    render_.ForgetImageNames();
    files_.Unmount(path);
}

void DRUX_Impl::UnmountAllSources() { files_.UnmountAll(); }

// Any bytes as a resource script (it may include itself): every entry it
// declares is loaded and looked up; nothing may crash, hang or read past
// the file.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "engine/resources/druxResMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    if (!fuzz::ScratchSource::Get().Write("fuzz.zev", data, size)) return 0;
    druxResMgr mgr("fuzz.zev");
    for (int i = 0; i < mgr.Count(); ++i) {
        mgr.LoadEntry(i);
        const RES_ITEM* e = mgr.Entry(i);
        if (e->kind == RESKIND_TEXT) (void)mgr.TextByName(e->name);
    }
    while (mgr.PreloadNext(-1)) {
    }
    mgr.ReleaseGroup(1, false);
    mgr.ReleaseGroup(-1, true);
    return 0;
}

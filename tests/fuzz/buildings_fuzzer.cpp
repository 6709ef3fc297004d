// Any bytes as "buildings.hdq": the build panel reads them, every id it
// found (and a few it did not) is built and taken away again, and the panel
// runs and draws a few frames on the headless backend.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "HeadlessFuzzPlatform.h"
#include "frontend/cBuildPlace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 14)) return 0;
    fuzz::HeadlessFuzzPlatform& platform = fuzz::HeadlessFuzzPlatform::Get();
    if (!platform.Files().Write("buildings.hdq", data, size)) return 0;
    cBuildPlace panel;  // reads the file
    panel.Enter();
    std::vector<int> ids{-1, 0, 1, 2};
    for (const BuildingRecord& b : panel.Buildings()) ids.push_back(b.id);
    for (int pass = 0; pass < 2; ++pass)
        for (int id : ids) panel.ToggleBuilding(id, pass == 0);
    for (int frame = 0; frame < 3; ++frame) {
        panel.Update(0.5f);
        platform.Frame([&] { panel.Draw(); });
    }
    return 0;
}

/*
 * Runs drawing code inside one frame of its own and hands back what the recorder saw, either as
 * raw draws or cut into single quads.
 */
#include "DrawnQuads.h"

#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "engine/platform/sys/headless/RecordingDevice.h"

namespace test {

const std::vector<sys::RecordingDevice::Draw>& RecordedDraws(DRUX_Impl& drux, sys::HeadlessBackend& backend,
                                                             const std::function<void()>& draw) {
    static const std::vector<sys::RecordingDevice::Draw> kNone;
    sys::RecordingDevice* rec = backend.Recorder();
    // Without a recorder the draw function is not called at all; the static list gives the
    // returned reference something that outlives the call.
    if (!rec) return kNone;
    rec->ForgetRecord();
    drux.BeginDraw(nullptr);
    draw();
    drux.EndDraw();
    return rec->Draws();
}

std::vector<QuadRecord> DrawnQuads(DRUX_Impl& drux, sys::HeadlessBackend& backend, const std::function<void()>& draw) {
    std::vector<QuadRecord> quads;
    for (const auto& d : RecordedDraws(drux, backend, draw)) {
        if (d.kind != DRUX_PRIM_QUADS) continue;
        // Four vertices make a quad, and an incomplete group at the end is dropped.
        for (size_t i = 0; i + 3 < d.vertices.size(); i += 4) {
            QuadRecord q{};
            for (int c = 0; c < 4; ++c) q.v[c] = d.vertices[i + size_t(c)];
            q.texture = d.texture;
            q.blend = d.blend;
            quads.push_back(q);
        }
    }
    return quads;
}

}  // namespace test

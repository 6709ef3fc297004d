// What a piece of drawing code hands the headless renderer: the quads drawn
// between one BeginDraw and EndDraw, in order, with their textures and
// blend modes.
#pragma once

#include <functional>
#include <vector>

#include "engine/platform/DrawRecords.h"
#include "engine/platform/sys/headless/RecordingDevice.h"

class DRUX_Impl;
namespace sys {
class HeadlessBackend;
}

namespace test {

// The draws the code makes between one BeginDraw and EndDraw, alone in the
// record; none without a recorder.
const std::vector<sys::RecordingDevice::Draw>& RecordedDraws(DRUX_Impl& drux, sys::HeadlessBackend& backend,
                                                             const std::function<void()>& draw);

std::vector<QuadRecord> DrawnQuads(DRUX_Impl& drux, sys::HeadlessBackend& backend, const std::function<void()>& draw);

}  // namespace test

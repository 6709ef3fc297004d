// What a piece of drawing code hands the headless renderer: the quads drawn
// between one BeginDraw and EndDraw, in order, with their textures and
// blend modes.
#pragma once

#include <functional>
#include <vector>

#include "engine/platform/DrawRecords.h"

class DRUX_Impl;
namespace sys {
class HeadlessBackend;
}

namespace test {

std::vector<QuadRecord> DrawnQuads(DRUX_Impl& drux, sys::HeadlessBackend& backend, const std::function<void()>& draw);

}  // namespace test

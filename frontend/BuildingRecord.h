// One building of the build panel, as "buildings.hdq" describes it.
#pragma once

#include <cstdint>
#include <memory>

#include "aquarium/Bubbles.h"

class druxSprite;

struct BuildingRecord {
    static constexpr int kCostKinds = 17;  // the piece kinds of the item-list balloon
    static constexpr int kNameSize = 50;   // at most 49 characters

    int32_t cost[kCostKinds] = {};  // the price in pieces per kind
    int32_t id = 0;
    druxSprite* sprite = nullptr;  // shared: the picture once built
    druxSprite* icon = nullptr;    // shared: the strip icon
    char name[kNameSize] = {};
    int32_t x = 0, y = 0;  // where the picture stands
    uint8_t isDefault = 0;  // not offered in the strip
    std::unique_ptr<Bubbles> bubbles;  // the building's bubble burst, or none
    int32_t bubbleX = 0, bubbleY = 0;
    float bubbleScale = 0.0f;
    int32_t locker = -1;  // the building that must be built first; -1 none
    uint8_t locked = 0;   // while the locker is not built
};

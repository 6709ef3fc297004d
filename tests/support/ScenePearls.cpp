/*
 * Looks a pearl up by walking the live aquarium's object list afresh on each call, the first match
 * winning.
 */
#include "support/ScenePearls.h"

#include "aquarium/PearlObj.h"
#include "aquarium/cAquarium.h"

namespace test {

const PearlObj* PearlOfLevel(int levelIndex) {
    if (!gAquarium) return nullptr;
    for (const AquaObj* o : gAquarium->objects)
        if (const auto* p = dynamic_cast<const PearlObj*>(o); p && p->levelIndex == levelIndex) return p;
    return nullptr;
}

}  // namespace test

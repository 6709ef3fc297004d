// The octopus of the map scene: a file-described animation playing where
// the map puts it.
#pragma once

#include "aquarium/AquaObj.h"

class druxAnimZOT;

class OsminogObj : public AquaObj {
public:
    OsminogObj(float x, float height, float depth);

    void Update(float dt, AquaList& scene) override;
    void Draw() override;
    druxVector3 Position() const override { return {x, y, z}; }

    druxAnimZOT* animation;  // shared "osmi", started here; null is drawn as nothing
    float x, y, z;  // y on the screen
};

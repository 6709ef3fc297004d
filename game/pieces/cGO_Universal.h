// The wildcard: joins a path of any kind. Every 2-5 s a splash plays over it.
#pragma once

#include <cstdint>
#include <memory>

#include "game/pieces/cGO_ObjAni.h"

class cGO_Universal : public cGO_ObjAni {
public:
    cGO_Universal();
    ~cGO_Universal() override;

    void Update(float dt) override;
    // Lowers the piece's own stored alpha to 79 (level files and the board
    // rely on the see-through wildcard; the board sets the alpha before
    // every draw).
    void Draw(float offsetX, float offsetY) override;

    std::unique_ptr<druxAnimation> splash;
    uint32_t splashTick = 0;
    uint32_t splashInterval = 0;
};

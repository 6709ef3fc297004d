/*
 * Draws the chest as one fixed frame; its Draw replaces the base version and reads none of the
 * effect terms.
 */
#include "game/pieces/cGO_Sunduk.h"

#include "engine/draw/druxAnimation.h"

cGO_Sunduk::cGO_Sunduk() : cGO_ObjAni(PIECE_SUNDUK, "sunduk", Start::AsShared) {
    if (animation) animation->ShowFrame(1);
}

void cGO_Sunduk::Draw(float offsetX, float offsetY) {
    if (!animation) return;
    animation->quad.blend = DRUX_BLENDBIT_ALPHABLEND;
    animation->SetTint(Tint());
    // At x = 512 exactly the chest is still unmirrored and shifted by 2.
    const bool mirrored = position.x > 512.0f;
    animation->ApplyFlip(mirrored, false, false);
    const float dx = mirrored ? 16.0f : 2.0f;
    animation->DrawTransformed(offsetX + position.x + dx, offsetY + position.y + 13.0f, 0.0f, 0.45f);
}

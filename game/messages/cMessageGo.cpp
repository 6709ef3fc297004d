#include "game/messages/cMessageGo.h"

void cMessageGo::Update(float dt) {
    switch (state) {
        case 1:
            timer += dt;
            if (timer > 1.5f) state = 2;
            break;
        case 2:
            state = 3;  // the "go" cue lasts one update
            timer = 0.0f;
            break;
        case 3:
            timer += dt;
            if (timer > 0.5f) state = 0;
            break;
        default: break;
    }
}

// Every effect the board games start, for the files that start them.
#pragma once

#include "game/effects/AniBomb.h"
#include "game/effects/AniLighting.h"
#include "game/effects/AniMoveTo.h"
#include "game/effects/AnimAni.h"
#include "game/effects/AnimJump.h"
#include "game/effects/AnimSchism.h"
#include "game/effects/SpriteJump.h"
#include "game/effects/SpriteSplash.h"
#include "game/effects/cjAnimMgr.h"

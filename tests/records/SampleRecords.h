// Records with every field set, each to a value of its own that the seed
// shifts, all within the ranges a load keeps: saved and loaded again they
// must come back byte for byte.
#pragma once

#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"

ProfileBlock SampleProfile(int seed);
SaveBlock SampleSave(int seed, int slot);

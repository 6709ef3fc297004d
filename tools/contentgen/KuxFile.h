// Skeletal models in the engine's KUX format (layout in
// engine/draw/KuxFormat.h). The records are the file's own; the writer fills
// in the magic, the version and every count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/KuxFormat.h"

namespace contentgen {

struct KuxGroupData {
    int8_t material = 0;
    std::vector<uint16_t> triangles;
};

struct KuxJointData {
    KuxFileJoint joint{};  // its key count is written from keys
    std::vector<KuxFileKey> keys;  // times in seconds
};

struct KuxFileData {
    float rate = 24.0f;  // frames per second
    int32_t frameCount = 30;
    std::vector<KuxFileMaterial> materials;
    std::vector<KuxGroupData> groups;
    std::vector<KuxFileTriangle> triangles;
    std::vector<KuxFileVertex> vertices;
    std::vector<KuxJointData> joints;
};

// A material naming its texture (at most 31 characters), colours white.
KuxFileMaterial KuxMaterial(const std::string& textureName);

std::vector<uint8_t> KuxFileBytes(const KuxFileData& model);

}  // namespace contentgen

// Layout of the KUX model file, shared by the reader and the content
// generator's writer. Little-endian, records packed one after the other:
//
//   header      80 bytes
//   materials   104 bytes each
//   groups      4 + 2n bytes each (n triangle indices)
//   triangles   68 bytes each
//   vertices    20 bytes each
//   joints      32 + 28k bytes each (k keys)
//
// Each fixed part is a plain record copied to and from the bytes whole, so
// its layout is checked here once.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "KUX records are copied as they lie in the file");

inline constexpr uint8_t kKuxVersion = 1;

struct KuxFileHeader {
    char magic[3];  // "KUX"
    uint8_t version;
    float rate;  // frames per second
    uint8_t unread0[40];
    uint32_t materials, groups, triangles, vertices, joints;
    int32_t frameCount;
    uint8_t unread1[8];
};
static_assert(sizeof(KuxFileHeader) == 80);
static_assert(offsetof(KuxFileHeader, rate) == 4 && offsetof(KuxFileHeader, materials) == 48 &&
              offsetof(KuxFileHeader, frameCount) == 68);

struct KuxFileMaterial {
    char name[32];  // the texture's file name; NUL-terminated when shorter
    float colours[4][4];  // red, green, blue, and a fourth value never read
    float power;
    uint8_t unread[4];
};
static_assert(sizeof(KuxFileMaterial) == 104);
static_assert(offsetof(KuxFileMaterial, colours) == 32 && offsetof(KuxFileMaterial, power) == 96);

// Followed by `triangles` uint16 triangle indices.
struct KuxFileGroup {
    uint16_t triangles;
    int8_t material;
    uint8_t unread;
};
static_assert(sizeof(KuxFileGroup) == 4);

struct KuxFileTriangle {
    uint8_t flags;
    uint8_t unread;
    uint16_t vertices[3];
    float normals[3][3];
    float u[3], v[3];
};
static_assert(sizeof(KuxFileTriangle) == 68);
static_assert(offsetof(KuxFileTriangle, vertices) == 2 && offsetof(KuxFileTriangle, normals) == 8 &&
              offsetof(KuxFileTriangle, u) == 44 && offsetof(KuxFileTriangle, v) == 56);

struct KuxFileVertex {
    float position[3];
    uint8_t weights[3];  // percent, influences 0 to 2
    int8_t joints[4];    // -1: none
    uint8_t unread;
};
static_assert(sizeof(KuxFileVertex) == 20);
static_assert(offsetof(KuxFileVertex, weights) == 12 && offsetof(KuxFileVertex, joints) == 15);

// Followed by `keys` key records.
struct KuxFileJoint {
    int32_t parent;  // -1: a root
    float rotation[3];  // Euler angles x, y, z (radians)
    float position[3];
    uint16_t keys;
    uint16_t unread;
};
static_assert(sizeof(KuxFileJoint) == 32);
static_assert(offsetof(KuxFileJoint, keys) == 28);

struct KuxFileKey {
    float time;  // seconds
    float rotation[3];
    float position[3];
};
static_assert(sizeof(KuxFileKey) == 28);

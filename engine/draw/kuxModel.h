// A skeletal 3-D model read from a KUX file (layout in KuxFormat.h): a
// textured triangle mesh whose vertices follow up to four joints each, and a
// joint hierarchy animated by key frames (Hermite curves for positions,
// quaternion slerp for rotations). The model poses its skeleton at a time,
// skins the vertices on the processor and hands the triangles to the batch
// renderer, one batch per group with the group's material texture.
//
// Vertices stay in model space: the caller puts the model into the scene
// with the device's world transform and the depth test, drawing inside an
// open 2-D frame as the fish do:
//
//   kuxModel model;
//   model.Load("fish1.kux");         // false: missing or damaged, draws nothing
//   ...every frame, time in frames:
//   time += model.GetRate() * dt;
//   if (time > model.GetFrameCount() - 1) time = 0;
//   platform->SetViewTransform(0, 0, 0, 0, 0, 0, 0);    // flush, identity view
//   platform->Direct3DDevice()->SetTransform(DEVICE_TRANSFORM_WORLD, transform.UpdateWorld());
//   platform->EnableDepthTest(true);
//   model.Draw(time);
//   platform->SetViewTransform(0, 0, 0, 0, 0, 0, 0);    // draws the model under that world
//   platform->Direct3DDevice()->SetTransform(DEVICE_TRANSFORM_WORLD, MatrixIdentity());
//   platform->EnableDepthTest(false);
//
// Files are outside input and every count, index and name is checked as it
// is read: a file too short for what its counts say is refused, a triangle
// naming a vertex that does not exist is left out, a group whose material
// does not exist is drawn untextured, a vertex naming a joint that does not
// exist gets no influence from it, a joint whose parent is not an earlier
// joint is a root, and a material name is cut at 31 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/druxMatrix34.h"
#include "engine/core/druxVector3.h"
#include "engine/platform/DrawRecords.h"

class c_DRUX;

struct KuxVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;  // model space
    int8_t joints[4] = {-1, -1, -1, -1};  // influences 0 to 3; -1 none
    uint8_t weights[3] = {};  // percent, influences 0 to 2; the fourth has the rest
};

struct KuxTriangle {
    uint16_t vertices[3] = {};
    float normals[3][3] = {};  // per corner; not used in drawing
    float u[3] = {}, v[3] = {};
    uint8_t flags = 0;  // not used in drawing
};

struct KuxGroup {
    std::vector<uint16_t> triangles;  // indices into the triangles, all valid
    int8_t material = -1;  // no such material: drawn untextured
};

struct KuxMaterial {
    char name[32] = {};  // also the texture's file name
    // Read and kept, not used in drawing: the file's second, first, third
    // and fourth colour, in this order.
    float colours[4][4] = {};
    float power = 0.0f;
    TextureHandle texture = nullptr;  // owned; null when the picture is missing
};

struct KuxKeyframe {
    float time = 0.0f;  // frames
    druxVector3 rotation;  // Euler angles, relative to the bind rotation
    druxVector3 position;  // offset in the joint's bind frame
};

struct KuxKeyTangents {
    druxVector3 in, out;
};

struct KuxJoint {
    int32_t parent = -1;  // -1 or an earlier joint
    druxVector3 bindRotation, bindPosition;
    std::vector<KuxKeyframe> keys;  // one list for the rotation and the position track
    std::vector<KuxKeyTangents> tangents;  // one pair per key
    druxMatrix34 bindLocal{}, bindGlobal{}, posedLocal{}, posedGlobal{};
};

class kuxModel {
public:
    kuxModel();
    virtual ~kuxModel();
    kuxModel(const kuxModel&) = delete;
    kuxModel& operator=(const kuxModel&) = delete;

    // Reads the file through the search sources and makes the model ready to
    // draw: colour white, bind pose, key tangents, posed in the bind pose,
    // and each material's texture (with mipmaps) loaded by its name. A file
    // that is not a KUX file shows the message box "This is not a valid KUX
    // file format!"; a missing or damaged one fails quietly. On false the
    // model is empty and draws nothing. A second Load replaces the first.
    bool Load(const char* fileName);
    // The reading part of Load: empties the model (releasing its textures)
    // and fills it from the file. Load is what users call.
    bool ReadKUX(const char* fileName);

    // Poses the skeleton at t frames; a negative t is the bind pose.
    void SetTime(float t);
    // SetTime(t), then the skinned triangles into the batch with blend 6
    // (alpha blend and depth write), in the colour field's colour.
    void Draw(float t);
    // Frames per second of the animation (at least 1 after a load) and its
    // length in frames.
    float GetRate() const { return rate_; }
    int32_t GetFrameCount() const { return frameCount_; }

    // Where vertex `index` lies in the current pose; (0, 0, 0) for an index
    // out of range.
    druxVector3 SkinVertex(int index) const;
    float Time() const { return time_; }

    const std::vector<KuxVertex>& Vertices() const { return vertices_; }
    const std::vector<KuxTriangle>& Triangles() const { return triangles_; }
    const std::vector<KuxGroup>& Groups() const { return groups_; }
    const std::vector<KuxMaterial>& Materials() const { return materials_; }
    const std::vector<KuxJoint>& Joints() const { return joints_; }

    // Given to every drawn vertex, 0xAARRGGBB.
    uint32_t colour = 0xFFFFFFFF;

private:
    // The joints a vertex follows and how much, worked out once per file.
    struct Influences {
        int count = 0;  // 0: the vertex never moves
        int joints[4] = {};
        float fractions[4] = {};
    };

    void Empty();
    bool Parse(const unsigned char* data, size_t size);
    void CheckIndexes();
    void ComputeBindPose();
    void ComputeKeyTangents();
    void EvaluateJoint(KuxJoint& joint, float t) const;
    Influences InfluencesOf(const KuxVertex& v) const;
    void SkinAll();

    c_DRUX* platform_;
    std::vector<KuxVertex> vertices_;
    std::vector<KuxTriangle> triangles_;
    std::vector<KuxGroup> groups_;
    std::vector<KuxMaterial> materials_;
    std::vector<KuxJoint> joints_;
    float rate_ = 24.0f;
    float time_ = 1.0f;
    int32_t frameCount_ = 30;

    std::vector<Influences> influences_;  // one per vertex
    std::vector<druxMatrix34> bindInverse_;  // one per joint
    std::vector<druxMatrix34> skin_;  // per joint: from the bind pose to the current pose
    std::vector<druxVector3> skinned_;  // per vertex, for the pose at time_
};

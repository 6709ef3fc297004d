// The model's life, posing, skinning and drawing; reading is in
// kuxModelRead.cpp.
#include "engine/draw/kuxModel.h"

#include <algorithm>

#include "engine/core/druxQuat.h"
#include "engine/platform/c_DRUX.h"

namespace {

// The fourth column holds the translation; the 3 x 3 part beside it is left untouched.
void SetTranslation(druxMatrix34& m, const druxVector3& t) {
    m.m[0][3] = t.x;
    m.m[1][3] = t.y;
    m.m[2][3] = t.z;
}

// The inverse of a rotation-and-translation: the transposed rotation, and
// the translation turned back and negated.
druxMatrix34 RigidInverse(const druxMatrix34& m) {
    druxMatrix34 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m.m[j][i];
    // If p' = R p + t, then p = R^T p' - R^T t, hence the turn back and the negation. A scaled
    // matrix would not be inverted properly, because the transpose equals the inverse only for a
    // pure rotation.
    druxVector3 t;
    InverseRotate34({m.m[0][3], m.m[1][3], m.m[2][3]}, m, t);
    SetTranslation(r, {-t.x, -t.y, -t.z});
    return r;
}

druxVector3 Scaled(const druxVector3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }

}  // namespace

kuxModel::kuxModel() : platform_(AcquireDrux(1)) {}

kuxModel::~kuxModel() {
    // Must come before DropRef, since emptying releases textures through the platform.
    Empty();
    platform_->DropRef();
}

void kuxModel::Empty() {
    // The material records hold the texture handles, so these are released before the list is
    // cleared.
    for (const KuxMaterial& m : materials_)
        if (!IsNoTexture(m.texture)) platform_->ReleaseTexture(m.texture);
    vertices_.clear();
    triangles_.clear();
    groups_.clear();
    materials_.clear();
    joints_.clear();
    influences_.clear();
    bindInverse_.clear();
    skin_.clear();
    skinned_.clear();
    rate_ = 24.0f;
    time_ = 1.0f;
    frameCount_ = 30;
}

// A failed read returns before any pose or texture work. After a good one the order matters: the
// bind pose supplies the matrices SetTime needs, and the materials must be in place before their
// textures are loaded.
bool kuxModel::Load(const char* fileName) {
    if (!ReadKUX(fileName)) return false;
    colour = 0xFFFFFFFF;
    ComputeBindPose();
    ComputeKeyTangents();
    // A negative time selects the bind pose, so a newly loaded model stands unanimated until
    // another time is set.
    SetTime(-1.0f);
    for (KuxMaterial& m : materials_) m.texture = platform_->LoadImageTexture(m.name, 0, true);
    return true;
}

// Walks the joints once in index order, so a parent must have a lower index than its children: its
// global matrix is read as already finished.
void kuxModel::ComputeBindPose() {
    for (size_t i = 0; i < joints_.size(); ++i) {
        KuxJoint& j = joints_[i];
        EulerToMatrix34(j.bindRotation, j.bindLocal);
        SetTranslation(j.bindLocal, j.bindPosition);
        if (j.parent < 0)
            j.bindGlobal = j.bindLocal;
        else
            MultiplyMatrix34(joints_[static_cast<size_t>(j.parent)].bindGlobal, j.bindLocal, j.bindGlobal);
        // Kept so that SetTime can take a vertex from model space into the joint's own space
        // without inverting again.
        bindInverse_[i] = RigidInverse(j.bindGlobal);
    }
}

// Each key's tangents share the slope from its previous to its next key
// (wrapping around the ends), split by the times on either side.
void kuxModel::ComputeKeyTangents() {
    for (KuxJoint& j : joints_) {
        const size_t k = j.keys.size();
        j.tangents.assign(k, KuxKeyTangents{});
        // With two keys or fewer the tangents stay as assigned above, as the previous and next key
        // would be the same one.
        if (k <= 2) continue;
        for (size_t i = 0; i < k; ++i) {
            const KuxKeyframe& previous = j.keys[i == 0 ? k - 1 : i - 1];
            const KuxKeyframe& next = j.keys[i == k - 1 ? 0 : i + 1];
            const KuxKeyframe& key = j.keys[i];
            const float before = key.time - previous.time, after = next.time - key.time;
            const float span = before + after;
            const druxVector3 d{next.position.x - previous.position.x, next.position.y - previous.position.y,
                                next.position.z - previous.position.z};
            // For an inner key at time 1 between keys at 0 and 3, before is 1 and after is 2, so
            // the incoming tangent gets a third of d and the outgoing one two thirds.
            j.tangents[i].in = Scaled(d, before / span);
            j.tangents[i].out = Scaled(d, after / span);
        }
    }
}

// Poses the joints in index order, parents first, and refreshes the matrix per joint that
// SkinVertex uses. The vertices themselves do not move until SkinAll runs.
void kuxModel::SetTime(float t) {
    for (size_t i = 0; i < joints_.size(); ++i) {
        KuxJoint& j = joints_[i];
        if (t < 0.0f) {
            j.posedLocal = j.bindLocal;
            j.posedGlobal = j.bindGlobal;
        } else {
            EvaluateJoint(j, t);
        }
        // Reading right to left, the inverse takes a point from the bind pose into the joint's
        // space and the posed matrix brings it back out. In the bind pose the two cancel, apart
        // from rounding.
        MultiplyMatrix34(j.posedGlobal, bindInverse_[i], skin_[i]);
    }
    time_ = t;
}

// Finds the pair of keys around t, blends position along a cubic Hermite curve and rotation by
// slerp, then chains the result onto the parent. The parent's posedGlobal must already be up to
// date for the same t.
void kuxModel::EvaluateJoint(KuxJoint& joint, float t) const {
    druxVector3 position;
    druxQuat rotation;
    const std::vector<KuxKeyframe>& keys = joint.keys;
    if (!keys.empty()) {
        // The key t lies on or after, with the next; a t before the first
        // key holds the first, one from the last key on holds the last.
        size_t i = keys.size() - 1;
        bool between = false;
        if (t < keys.front().time) {
            i = 0;
        } else if (t < keys.back().time) {
            for (size_t n = 0; n + 1 < keys.size(); ++n) {
                // The half-open test gives a t exactly on a key to the interval that starts there,
                // and it can only match when the two times differ, so the division by their
                // difference below is never by zero.
                if (keys[n].time <= t && t < keys[n + 1].time) {
                    i = n;
                    between = true;
                    break;
                }
            }
        }
        const KuxKeyframe& a = keys[i];
        EulerToQuat(a.rotation, rotation);
        position = a.position;
        if (between) {
            const KuxKeyframe& b = keys[i + 1];
            const float s = (t - a.time) / (b.time - a.time), s2 = s * s, s3 = s2 * s;
            // Hermite weights: h1 and h2 for the two positions, h3 and h4 for the tangents. At s =
            // 0 only h1 is 1 and at s = 1 only h2 is, so the curve passes through both keys; at s
            // = 0.5 they are 0.5, 0.5, 0.125 and -0.125.
            const float h1 = 2 * s3 - 3 * s2 + 1, h2 = 3 * s2 - 2 * s3, h3 = s3 - 2 * s2 + s, h4 = s3 - s2;
            // The curve leaves key i by its outgoing tangent and reaches key i + 1 by that key's
            // incoming one.
            const druxVector3& out = joint.tangents[i].out;
            const druxVector3& in = joint.tangents[i + 1].in;
            position = {h1 * a.position.x + h2 * b.position.x + h3 * out.x + h4 * in.x,
                        h1 * a.position.y + h2 * b.position.y + h3 * out.y + h4 * in.y,
                        h1 * a.position.z + h2 * b.position.z + h3 * out.z + h4 * in.z};
            druxQuat to;
            EulerToQuat(b.rotation, to);
            const druxQuat from = rotation;
            QuatSlerp(from, to, s, rotation);
        }
    }
    druxMatrix34 m;
    QuatToMatrix34(rotation, m);
    SetTranslation(m, position);
    // Keys are relative to the bind pose: the key's matrix is applied first and the bind transform
    // after it, so an identity key leaves the joint in its bind pose.
    MultiplyMatrix34(joint.bindLocal, m, joint.posedLocal);
    if (joint.parent < 0)
        joint.posedGlobal = joint.posedLocal;
    else
        MultiplyMatrix34(joints_[static_cast<size_t>(joint.parent)].posedGlobal, joint.posedLocal,
                         joint.posedGlobal);
}

// Through the joint's bind pose into its current pose, weighted:
// posed global x inverse bind global, one matrix per joint.
druxVector3 kuxModel::SkinVertex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) return {};
    const KuxVertex& v = vertices_[static_cast<size_t>(index)];
    const druxVector3 p{v.x, v.y, v.z};
    const Influences& in = influences_[static_cast<size_t>(index)];
    // A vertex bound to no joint stays where the model has it, and in the bind pose skinning would
    // change nothing, so both skip the sum.
    if (in.count == 0 || time_ < 0.0f) return p;
    druxVector3 sum;
    for (int i = 0; i < in.count; ++i) {
        druxVector3 q;
        Transform34(p, skin_[static_cast<size_t>(in.joints[i])], q);
        // The sum is not normalised, so the fractions are expected to add up to 1: x values 4 and
        // 8 weighted 0.25 and 0.75 give 7.
        sum.x += in.fractions[i] * q.x;
        sum.y += in.fractions[i] * q.y;
        sum.z += in.fractions[i] * q.z;
    }
    return sum;
}

// Once per vertex: the triangles' corners share them.
void kuxModel::SkinAll() {
    for (size_t i = 0; i < vertices_.size(); ++i) skinned_[i] = SkinVertex(static_cast<int>(i));
}

// Poses and skins before drawing, because the batches read only the skinned positions. A negative
// t draws the bind pose.
void kuxModel::Draw(float t) {
    SetTime(t);
    SkinAll();
    for (const KuxGroup& g : groups_) {
        // A group whose material index is out of range is drawn with a null texture.
        const bool textured = g.material >= 0 && static_cast<size_t>(g.material) < materials_.size();
        const TextureHandle texture = textured ? materials_[static_cast<size_t>(g.material)].texture : nullptr;
        // A group larger than the batch goes in several.
        for (size_t first = 0; first < g.triangles.size();) {
            int capacity = 0;
            VertexRecord* out =
                platform_->ReserveBatch(DRUX_PRIM_TRIANGLES, texture, DRUX_BLENDBIT_ALPHABLEND | DRUX_BLENDBIT_ZWRITE,
                                        &capacity);
            // Gives up on the rest of this group only, which also keeps the loop from spinning
            // without progress; the next group tries again.
            if (!out || capacity <= 0) break;
            // Capacity counts triangles, three vertices each: 250 triangles with room for 100 go
            // out as 100, 100 and 50.
            const size_t count = std::min(g.triangles.size() - first, static_cast<size_t>(capacity));
            for (size_t n = first; n < first + count; ++n) {
                const KuxTriangle& tri = triangles_[g.triangles[n]];
                for (int c = 0; c < 3; ++c) {
                    const druxVector3& p = skinned_[tri.vertices[c]];
                    *out++ = {p.x, p.y, p.z, colour, tri.u[c], tri.v[c]};
                }
            }
            platform_->CommitBatch(static_cast<int>(count));
            first += count;
        }
    }
}

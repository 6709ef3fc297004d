// Reading a KUX file into the model, every count checked against the bytes
// that are left before anything is made of it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/draw/KuxFormat.h"
#include "engine/draw/kuxModel.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/c_DRUX.h"

namespace {

// The bytes of the file not read yet. Reads of whole records only: a record
// that does not fit is refused and nothing is read.
class KuxBytes {
public:
    KuxBytes(const unsigned char* data, size_t size) : p_(data), left_(size) {}

    template <typename Record>
    bool Read(Record& out) {
        if (left_ < sizeof(Record)) return false;
        std::memcpy(&out, p_, sizeof(Record));
        p_ += sizeof(Record);
        left_ -= sizeof(Record);
        return true;
    }
    // Whether `count` records of at least `size` bytes each can still follow.
    bool Holds(uint32_t count, size_t size) const { return count <= left_ / size; }

private:
    const unsigned char* p_;
    size_t left_;
};

druxVector3 Vector(const float (&v)[3]) { return {v[0], v[1], v[2]}; }

}  // namespace

bool kuxModel::ReadKUX(const char* fileName) {
    int size = 0;
    unsigned char* data = fileName ? platform_->ReadWholeFile(fileName, &size) : nullptr;
    Empty();
    if (!data) return false;
    const bool ok = Parse(data, static_cast<size_t>(std::max(size, 0)));
    platform_->FreeFileData(data);
    if (!ok) Empty();
    return ok;
}

bool kuxModel::Parse(const unsigned char* data, size_t size) {
    KuxBytes bytes(data, size);
    if (size < 4 || std::memcmp(data, "KUX", 3) != 0 || data[3] != kKuxVersion) {
        DruxMessageBox("This is not a valid KUX file format!", "ERROR!!!");
        return false;
    }
    KuxFileHeader header{};
    if (!bytes.Read(header)) return false;
    // The key times take the rate as stored, before it is made at least 1.
    const float fileRate = header.rate;
    rate_ = header.rate >= 1.0f ? header.rate : 1.0f;  // NaN too
    frameCount_ = header.frameCount;

    if (!bytes.Holds(header.materials, sizeof(KuxFileMaterial))) return false;
    materials_.resize(header.materials);
    for (KuxMaterial& m : materials_) {
        KuxFileMaterial r{};
        bytes.Read(r);
        // A name filling all 32 bytes has no NUL: the last byte gives way.
        std::memcpy(m.name, r.name, sizeof m.name - 1);
        m.name[sizeof m.name - 1] = '\0';
        const int order[4] = {1, 0, 2, 3};
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i < 3; ++i) m.colours[c][i] = r.colours[order[c]][i];
            m.colours[c][3] = 1.0f;
        }
        m.power = r.power;
    }

    if (!bytes.Holds(header.groups, sizeof(KuxFileGroup))) return false;
    groups_.resize(header.groups);
    for (KuxGroup& g : groups_) {
        KuxFileGroup r{};
        if (!bytes.Read(r) || !bytes.Holds(r.triangles, sizeof(uint16_t))) return false;
        g.material = r.material;
        g.triangles.resize(r.triangles);
        for (uint16_t& t : g.triangles) bytes.Read(t);
    }

    if (!bytes.Holds(header.triangles, sizeof(KuxFileTriangle))) return false;
    triangles_.resize(header.triangles);
    for (KuxTriangle& t : triangles_) {
        KuxFileTriangle r{};
        bytes.Read(r);
        std::copy_n(r.vertices, 3, t.vertices);
        std::memcpy(t.normals, r.normals, sizeof t.normals);
        std::copy_n(r.u, 3, t.u);
        std::copy_n(r.v, 3, t.v);
        t.flags = r.flags;
    }

    if (!bytes.Holds(header.vertices, sizeof(KuxFileVertex))) return false;
    vertices_.resize(header.vertices);
    for (KuxVertex& v : vertices_) {
        KuxFileVertex r{};
        bytes.Read(r);
        v.x = r.position[0], v.y = r.position[1], v.z = r.position[2];
        std::copy_n(r.joints, 4, v.joints);
        std::copy_n(r.weights, 3, v.weights);
    }

    if (!bytes.Holds(header.joints, sizeof(KuxFileJoint))) return false;
    joints_.resize(header.joints);
    for (KuxJoint& j : joints_) {
        KuxFileJoint r{};
        if (!bytes.Read(r) || !bytes.Holds(r.keys, sizeof(KuxFileKey))) return false;
        j.parent = r.parent;
        j.bindRotation = Vector(r.rotation);
        j.bindPosition = Vector(r.position);
        j.keys.resize(r.keys);
        for (KuxKeyframe& k : j.keys) {
            KuxFileKey key{};
            bytes.Read(key);
            k.time = key.time * fileRate;
            k.rotation = Vector(key.rotation);
            k.position = Vector(key.position);
        }
    }
    CheckIndexes();
    return true;
}

// Everything drawing and posing look up by index is made safe here once, so
// the per-frame paths need no tests of their own.
void kuxModel::CheckIndexes() {
    const size_t vertexCount = vertices_.size();
    std::vector<bool> drawable(triangles_.size());
    for (size_t i = 0; i < triangles_.size(); ++i) {
        const uint16_t* v = triangles_[i].vertices;
        drawable[i] = v[0] < vertexCount && v[1] < vertexCount && v[2] < vertexCount;
    }
    for (KuxGroup& g : groups_)
        std::erase_if(g.triangles, [&](uint16_t t) { return t >= drawable.size() || !drawable[t]; });

    for (size_t i = 0; i < joints_.size(); ++i) {
        KuxJoint& j = joints_[i];
        if (j.parent < 0 || static_cast<size_t>(j.parent) >= i) j.parent = -1;
        // Flat until Load works them out: posing reads one pair per key.
        j.tangents.assign(j.keys.size(), KuxKeyTangents{});
    }

    influences_.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) influences_[i] = InfluencesOf(vertices_[i]);
    bindInverse_.resize(joints_.size());
    skin_.resize(joints_.size());
    skinned_.resize(vertexCount);
}

kuxModel::Influences kuxModel::InfluencesOf(const KuxVertex& v) const {
    const int jointCount = static_cast<int>(joints_.size());
    auto valid = [&](int joint) { return joint >= 0 && joint < jointCount; };
    Influences out;
    if (!valid(v.joints[0])) return out;
    int weights[4] = {v.weights[0], v.weights[1], v.weights[2], 100 - v.weights[0] - v.weights[1] - v.weights[2]};
    if (v.weights[0] == 0 && v.weights[1] == 0 && v.weights[2] == 0) {
        weights[0] = 100;
        weights[3] = 0;
    }
    // The list of influences ends at the first without weight or joint.
    while (out.count < 4 && weights[out.count] > 0 && valid(v.joints[out.count])) {
        out.joints[out.count] = v.joints[out.count];
        out.fractions[out.count] = static_cast<float>(weights[out.count]) / 100.0f;
        ++out.count;
    }
    if (out.count == 0) {
        out.count = 1;
        out.joints[0] = v.joints[0];
        out.fractions[0] = 1.0f;
    }
    return out;
}

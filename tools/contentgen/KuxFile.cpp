/*
 * Writes a model as one run of bytes: header, materials, groups with their triangle numbers,
 * triangles, vertices, then joints with their keys. Counts are taken from the lists, so they agree
 * with what follows them. Records are copied as they lie in memory, which makes the structs'
 * layout and byte order those of the file.
 */
#include "tools/contentgen/KuxFile.h"

#include <algorithm>
#include <cstring>

namespace contentgen {

namespace {

// Resized and copied rather than inserted: g++ 12 warns falsely on the
// insert of a record's bytes in Release builds.
template <typename Record>
void Append(std::vector<uint8_t>& out, const Record& r) {
    // The old size is kept as an offset, not a pointer, because resize may move the buffer.
    const size_t at = out.size();
    out.resize(at + sizeof(Record));
    std::memcpy(out.data() + at, &r, sizeof(Record));
}

}  // namespace

// All fields start at zero and at most size - 1 characters are copied, so the name stays
// terminated; a longer one is cut.
KuxFileMaterial KuxMaterial(const std::string& textureName) {
    KuxFileMaterial m{};
    std::memcpy(m.name, textureName.data(), std::min(textureName.size(), sizeof m.name - 1));
    for (auto& colour : m.colours) std::fill(std::begin(colour), std::end(colour), 1.0f);
    return m;
}

std::vector<uint8_t> KuxFileBytes(const KuxFileData& model) {
    KuxFileHeader header{};
    std::memcpy(header.magic, "KUX", 3);
    header.version = kKuxVersion;
    header.rate = model.rate;
    header.materials = static_cast<uint32_t>(model.materials.size());
    header.groups = static_cast<uint32_t>(model.groups.size());
    header.triangles = static_cast<uint32_t>(model.triangles.size());
    header.vertices = static_cast<uint32_t>(model.vertices.size());
    header.joints = static_cast<uint32_t>(model.joints.size());
    header.frameCount = model.frameCount;

    std::vector<uint8_t> out;
    Append(out, header);
    for (const KuxFileMaterial& m : model.materials) Append(out, m);
    for (const KuxGroupData& g : model.groups) {
        KuxFileGroup head{};
        // The count has 16 bits, so a group may hold at most 65535 triangles; the same limit
        // applies to a joint's keys.
        head.triangles = static_cast<uint16_t>(g.triangles.size());
        head.material = g.material;
        Append(out, head);
        for (uint16_t t : g.triangles) Append(out, t);
    }
    for (const KuxFileTriangle& t : model.triangles) Append(out, t);
    for (const KuxFileVertex& v : model.vertices) Append(out, v);
    for (const KuxJointData& j : model.joints) {
        // A copy, so the model stays untouched and whatever key count the caller left there is
        // replaced.
        KuxFileJoint joint = j.joint;
        joint.keys = static_cast<uint16_t>(j.keys.size());
        Append(out, joint);
        for (const KuxFileKey& k : j.keys) Append(out, k);
    }
    return out;
}

}  // namespace contentgen

// Writes the KUX fuzz target's seeds: the generated fish, and a small model
// of two joints and two triangles the fuzzer can change quickly.
// usage: make_kux_seeds <folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/contentgen/KuxFile.h"
#include "tools/contentgen/content/Content.h"

namespace {

void Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, so the file is closed by the end of this statement.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

contentgen::KuxFileData SmallModel() {
    contentgen::KuxFileData m;
    m.materials.push_back(contentgen::KuxMaterial("fish1.kux"));
    for (int i = 0; i < 4; ++i) {
        KuxFileVertex v{};
        v.position[0] = float(10 * i);
        // Vertices 0 and 1 lean on joint 0 with joint 1 second; vertices 2 and 3 the other way
        // round. The weights of 70 and 30 follow the same slots and add up to 100, and -1 marks
        // the two slots left over.
        v.joints[0] = int8_t(i / 2);
        v.joints[1] = int8_t(1 - i / 2);
        v.joints[2] = v.joints[3] = -1;
        v.weights[0] = 70;
        v.weights[1] = 30;
        m.vertices.push_back(v);
    }
    for (uint16_t i = 0; i < 2; ++i) {
        KuxFileTriangle t{};
        // Gives triangles 0-1-2 and 1-2-3. The highest index is i + 2 = 3, so four vertices are
        // just enough, and more triangles would need more vertices.
        t.vertices[0] = i, t.vertices[1] = uint16_t(i + 1), t.vertices[2] = uint16_t(i + 2);
        m.triangles.push_back(t);
    }
    m.groups.push_back({0, {0, 1}});
    for (int j = 0; j < 2; ++j) {
        contentgen::KuxJointData joint;
        // Joint 0 gets parent -1, the root, and joint 1 hangs from joint 0; each parent thus comes
        // before its child.
        joint.joint.parent = j - 1;
        joint.joint.position[0] = 10.0f;
        joint.joint.rotation[2] = 0.5f;
        // Three keys at 0, 0.5 and 1, with both vectors starting from zero and growing along y.
        for (int k = 0; k < 3; ++k) joint.keys.push_back({0.5f * float(k), {0, 0.3f * float(k), 0}, {0, float(k), 0}});
        m.joints.push_back(joint);
    }
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_kux_seeds <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    contentgen::GameFolder game;
    // Has to run before the loop below, which dereferences what File finds for the two fish names.
    contentgen::AddFishContent(game);
    for (const char* name : {"fish1.kux", "fish2.kux"}) Write(folder / name, *game.File(contentgen::Source::Data, name));
    Write(folder / "small.kux", contentgen::KuxFileBytes(SmallModel()));
    return 0;
}

// The aquarium's fish: small skeletal KUX models and their skins.
//
// Model space: the snout points to -x, the back to +y, the sides to +-z; the
// fish turn the model half round about z when they draw it, so it swims
// head first with its back up. A body of rings lofted along x, a forked
// tail fin, dorsal, anal and pectoral fins, four joints along the spine,
// and a key-framed tail beat that loops over the 30 frames. The skin is
// painted in the side view the texture coordinates are taken from, so the
// fish shows its eye, markings and fin rays from either side.
#include <algorithm>
#include <cmath>

#include "tools/contentgen/KuxFile.h"
#include "tools/contentgen/content/Content.h"

namespace contentgen {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSkinW = 256, kSkinH = 128;
constexpr int kRingSides = 12;
constexpr int kRings = 14;
constexpr int kJoints = 4;
constexpr float kRate = 24.0f;
// Time wraps to 0 once it passes the last frame, 29: the beat repeats there.
constexpr float kLoopFrames = 29.0f;
constexpr int kBeats = 2;
constexpr int kKeysPerBeat = 8;

enum class Marking { Bands, Stripe };

struct FishLook {
    const char* name;  // the model "<name>.kux" and its skin "<name>.png"
    float length;      // snout to the root of the tail
    float height;      // half the body's greatest height
    float width;       // half its greatest thickness
    float tailLength;  // the tail fin's reach behind the body
    float tailSpan;    // half the tail fin's height at its tips
    float fork;        // 0..1: how deep the tail's notch is cut
    float dorsal;      // the dorsal fin's height, a fraction of height
    uint32_t back, belly, fin, finRay, marking, markingEdge;
    Marking markings;
};

// An orange lone fish with white bands, and a slim blue schooling fish with
// a yellow stripe and tail.
const FishLook kFish[] = {
    {"fish1", 34.0f, 8.0f, 3.4f, 11.0f, 8.0f, 0.35f, 0.55f, 0xFFE0601A, 0xFFFFB45C, 0xF2F08A2A, 0xF2A84814,
     0xFFFFFFFF, 0xFF1E1A18, Marking::Bands},
    {"fish2", 26.0f, 4.6f, 2.4f, 8.0f, 5.5f, 0.6f, 0.5f, 0xFF2A5FAE, 0xFFE6EEF4, 0xF2F4D040, 0xF2C08E1C,
     0xFFFFD84A, 0xFF1C3A6A, Marking::Stripe},
};

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The body's outline, 0 at the snout, 1 at its highest (about a third of the
// way back), narrowing to a quarter at the root of the tail.
float Profile(float s) {
    auto raw = [](float u) { return std::pow(u, 0.45f) * std::pow(1.0f - u, 0.8f) + 0.24f * u * u * u; };
    static const float peak = [&] {
        float best = 0.0f;
        for (int i = 0; i <= 1000; ++i) best = std::max(best, raw(static_cast<float>(i) / 1000.0f));
        return best;
    }();
    s = std::clamp(s, 0.0f, 1.0f);
    return s >= 1.0f ? 0.24f / peak : raw(s) / peak;
}

class FishMaker {
public:
    explicit FishMaker(const FishLook& look)
        : look_(look),
          snout_(-0.55f * look.length),
          root_(0.45f * look.length),
          tip_(root_ + look.tailLength),
          top_(std::max(look.height * (1.0f + look.dorsal), look.tailSpan) + 0.5f),
          bottom_(-std::max(look.height * 1.3f, look.tailSpan) - 0.5f) {
        for (int j = 0; j < kJoints; ++j) jointX_[j] = snout_ + look.length * (0.2f + 0.25f * static_cast<float>(j));
        model_.rate = kRate;
        model_.frameCount = 30;
        model_.materials.push_back(KuxMaterial(std::string(look.name) + ".png"));
        AddBody();
        AddTail();
        AddDorsalAndAnalFins();
        AddPectoralFins();
        KuxGroupData group;
        group.material = 0;
        for (size_t t = 0; t < model_.triangles.size(); ++t) group.triangles.push_back(static_cast<uint16_t>(t));
        model_.groups.push_back(std::move(group));
        AddSkeleton();
    }

    const KuxFileData& Model() const { return model_; }

    Image Skin() const {
        Image skin(kSkinW, kSkinH, 0);
        for (int j = 0; j < kSkinH; ++j)
            for (int i = 0; i < kSkinW; ++i) {
                const float x = snout_ + (static_cast<float>(i) + 0.5f) / kSkinW * (tip_ - snout_);
                const float y = top_ - (static_cast<float>(j) + 0.5f) / kSkinH * (top_ - bottom_);
                skin.Set(i, j, Paint(x, y));
            }
        return skin;
    }

private:
    float BodyS(float x) const { return (x - snout_) / look_.length; }
    float HalfHeight(float s) const { return look_.height * Profile(s); }
    float HalfWidth(float s) const { return look_.width * Profile(s); }

    // Side view: u runs snout to tail tip, v top to bottom.
    float U(float x) const { return (x - snout_) / (tip_ - snout_); }
    float V(float y) const { return (top_ - y) / (top_ - bottom_); }

    uint16_t AddVertex(float x, float y, float z) {
        KuxFileVertex v{};
        v.position[0] = x, v.position[1] = y, v.position[2] = z;
        for (int8_t& joint : v.joints) joint = -1;
        // Two neighbouring joints share the stretch between them.
        if (x <= jointX_[0]) {
            v.joints[0] = 0;
            v.weights[0] = 100;
        } else if (x >= jointX_[kJoints - 1]) {
            v.joints[0] = kJoints - 1;
            v.weights[0] = 100;
        } else {
            int j = 0;
            while (x > jointX_[j + 1]) ++j;
            const float t = (x - jointX_[j]) / (jointX_[j + 1] - jointX_[j]);
            const int near = static_cast<int>(std::lround(100.0f * (1.0f - t)));
            v.joints[0] = static_cast<int8_t>(near > 0 ? j : j + 1);
            v.weights[0] = static_cast<uint8_t>(near > 0 ? near : 100);
            if (near > 0 && near < 100) {
                v.joints[1] = static_cast<int8_t>(j + 1);
                v.weights[1] = static_cast<uint8_t>(100 - near);
            }
        }
        model_.vertices.push_back(v);
        return static_cast<uint16_t>(model_.vertices.size() - 1);
    }

    const float* Position(uint16_t v) const { return model_.vertices[v].position; }

    // Corners take their side-view texture coordinates unless given.
    void AddTriangle(uint16_t a, uint16_t b, uint16_t c, const float (*uv)[2] = nullptr) {
        KuxFileTriangle t{};
        const uint16_t corners[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            const float* p = Position(corners[i]);
            t.vertices[i] = corners[i];
            t.u[i] = uv ? uv[i][0] : U(p[0]);
            t.v[i] = uv ? uv[i][1] : V(p[1]);
            // Outward from the spine; flat fins face the viewer.
            const float ny = p[1], nz = p[2];
            const float n = std::sqrt(ny * ny + nz * nz);
            t.normals[i][0] = 0.0f;
            t.normals[i][1] = n > 0.0f ? ny / n : 0.0f;
            t.normals[i][2] = n > 0.0f ? nz / n : -1.0f;
        }
        model_.triangles.push_back(t);
    }

    // Rings from just behind the snout to the root of the tail, closed by a
    // point at each end.
    void AddBody() {
        const uint16_t nose = AddVertex(snout_, 0.0f, 0.0f);
        uint16_t previous[kRingSides];
        for (int r = 1; r <= kRings; ++r) {
            const float s = std::pow(static_cast<float>(r) / kRings, 1.2f);
            const float x = snout_ + s * look_.length, h = HalfHeight(s), w = HalfWidth(s);
            uint16_t ring[kRingSides];
            for (int k = 0; k < kRingSides; ++k) {
                const float a = 2.0f * kPi * static_cast<float>(k) / kRingSides;
                ring[k] = AddVertex(x, h * std::sin(a), w * std::cos(a));
            }
            for (int k = 0; k < kRingSides; ++k) {
                const int n = (k + 1) % kRingSides;
                if (r == 1) {
                    AddTriangle(nose, ring[k], ring[n]);
                } else {
                    AddTriangle(previous[k], ring[k], ring[n]);
                    AddTriangle(previous[k], ring[n], previous[n]);
                }
            }
            std::copy(ring, ring + kRingSides, previous);
        }
        const uint16_t end = AddVertex(root_, 0.0f, 0.0f);
        for (int k = 0; k < kRingSides; ++k) AddTriangle(previous[k], end, previous[(k + 1) % kRingSides]);
    }

    // Two lobes meeting at the notch, flat in the side plane.
    void AddTail() {
        const float base = root_ - 0.6f, rootHalf = HalfHeight(1.0f) * 0.95f;
        const float notchX = root_ + look_.tailLength * (1.0f - look_.fork);
        const uint16_t centre = AddVertex(base, 0.0f, 0.0f), notch = AddVertex(notchX, 0.0f, 0.0f);
        for (float side : {1.0f, -1.0f}) {
            const uint16_t rim = AddVertex(base, side * rootHalf, 0.0f);
            const uint16_t mid = AddVertex(root_ + 0.5f * look_.tailLength, side * 0.62f * look_.tailSpan, 0.0f);
            const uint16_t tipV = AddVertex(tip_, side * look_.tailSpan, 0.0f);
            AddTriangle(centre, rim, mid);
            AddTriangle(centre, mid, notch);
            AddTriangle(mid, tipV, notch);
        }
    }

    // A strip between points on the body's outline and the fin's edge.
    void AddFinStrip(float from, float to, int steps, float sign, const float* reach) {
        uint16_t lastBase = 0, lastEdge = 0;
        for (int i = 0; i <= steps; ++i) {
            const float s = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
            const float x = snout_ + s * look_.length, h = HalfHeight(s);
            const uint16_t b = AddVertex(x, sign * (h - 0.4f), 0.0f);
            // The edge sweeps back, as fins do.
            const uint16_t e = AddVertex(x + 0.35f * reach[i] * look_.height, sign * (h + reach[i] * look_.height), 0.0f);
            if (i > 0) {
                AddTriangle(lastBase, lastEdge, e);
                AddTriangle(lastBase, e, b);
            }
            lastBase = b, lastEdge = e;
        }
    }

    void AddDorsalAndAnalFins() {
        const float dorsal[] = {0.15f * look_.dorsal, look_.dorsal, 0.9f * look_.dorsal, 0.55f * look_.dorsal,
                                0.08f};
        AddFinStrip(0.30f, 0.72f, 4, 1.0f, dorsal);
        const float anal[] = {0.05f, 0.3f, 0.28f, 0.05f};
        AddFinStrip(0.62f, 0.86f, 3, -1.0f, anal);
    }

    // One small fin on each flank behind the gills, painted from a patch of
    // the tail fin so it shows fin colour and rays over the body.
    void AddPectoralFins() {
        const float s = 0.27f, x = snout_ + s * look_.length, h = HalfHeight(s), w = HalfWidth(s);
        const float patchX0 = root_ + 0.15f * look_.tailLength, patchX1 = root_ + 0.45f * look_.tailLength;
        const float patchY0 = 0.05f * look_.tailSpan, patchY1 = 0.35f * look_.tailSpan;
        for (float side : {-1.0f, 1.0f}) {
            const float z = side * (w * 0.8f + 0.25f), out = side * (w * 0.8f + 1.2f);
            const uint16_t a = AddVertex(x, -0.15f * h, z), b = AddVertex(x + 0.06f * look_.length, -0.35f * h, z);
            const uint16_t c = AddVertex(x + 0.2f * look_.length, -0.75f * h, out);
            const uint16_t d = AddVertex(x + 0.16f * look_.length, -0.2f * h, out);
            const float uv1[3][2] = {{U(patchX0), V(patchY1)}, {U(patchX0), V(patchY0)}, {U(patchX1), V(patchY0)}};
            const float uv2[3][2] = {{U(patchX0), V(patchY1)}, {U(patchX1), V(patchY0)}, {U(patchX1), V(patchY1)}};
            AddTriangle(a, b, c, uv1);
            AddTriangle(a, c, d, uv2);
        }
    }

    // A chain along the spine, each joint bending about the vertical axis: a
    // wave runs from head to tail, twice over the loop, the tail swinging
    // widest. The last key repeats the first, so the loop has no seam.
    void AddSkeleton() {
        const float amplitude[kJoints] = {0.05f, 0.09f, 0.15f, 0.30f};
        const int keys = kBeats * kKeysPerBeat + 1;
        for (int j = 0; j < kJoints; ++j) {
            KuxJointData joint;
            joint.joint.parent = j - 1;
            joint.joint.position[0] = j == 0 ? jointX_[0] : jointX_[j] - jointX_[j - 1];
            for (int k = 0; k < keys; ++k) {
                const float frame = kLoopFrames * static_cast<float>(k) / static_cast<float>(keys - 1);
                const float phase = 2.0f * kPi * kBeats * static_cast<float>(k) / static_cast<float>(keys - 1);
                KuxFileKey key{};
                key.time = frame / kRate;
                key.rotation[1] = amplitude[j] * std::sin(phase - 0.8f * static_cast<float>(j));
                joint.keys.push_back(key);
            }
            model_.joints.push_back(std::move(joint));
        }
    }

    uint32_t Paint(float x, float y) const {
        const float s = BodyS(x);
        const float h = s >= 0.0f && s <= 1.0f ? HalfHeight(s) : 0.0f;
        if (std::fabs(y) > h) return PaintFin(x, y);
        const float up = (y + h) / (2.0f * h);
        uint32_t c = LerpArgb(look_.belly, look_.back, Smooth(0.15f + up * 0.85f));
        const float bend = (y / std::max(h, 0.01f)) * (y / std::max(h, 0.01f));
        if (look_.markings == Marking::Bands) {
            for (float at : {0.2f, 0.5f, 0.8f}) {
                const float d = std::fabs(x - (snout_ + at * look_.length + 0.05f * look_.length * bend));
                const float half = 0.045f * look_.length * (1.0f - 0.4f * at);
                if (d < half) c = look_.marking;
                else if (d < half + 0.6f) c = look_.markingEdge;
            }
        } else if (s > 0.12f && std::fabs(y - 0.1f * h) < 0.16f * h) {
            c = look_.marking;
        }
        // Darker towards the outline, so the body reads as round.
        c = LerpArgb(c, LerpArgb(look_.back, 0xFF000000, 0.35f), 0.7f * (1.0f - Smooth(1.4f * (1.0f - std::fabs(y) / h))));
        // The gill cover's edge.
        const float gx = snout_ + 0.05f * look_.length, gr = 0.2f * look_.length;
        if (std::fabs(std::hypot(x - gx, y * 1.2f) - gr) < 0.35f && std::fabs(y) < 0.8f * h)
            c = LerpArgb(c, 0xFF000000, 0.35f);
        // The mouth, and the eye with its iris, pupil and glint.
        if (s < 0.05f && std::fabs(y + 0.12f * h) < 0.25f) c = LerpArgb(c, 0xFF000000, 0.6f);
        const float ex = snout_ + 0.1f * look_.length, ey = 0.25f * look_.height;
        const float r = std::hypot(x - ex, y - ey), eye = 0.2f * look_.height;
        if (r < eye) c = 0xFFF4E6B0;
        if (r < eye * 0.62f) c = 0xFF101010;
        if (std::hypot(x - ex + 0.2f * eye, y - ey - 0.25f * eye) < eye * 0.2f) c = 0xFFFFFFFF;
        return c;
    }

    // Fins: their colour with rays, fanning out from the tail's root on the
    // tail and slanting back on the other fins.
    uint32_t PaintFin(float x, float y) const {
        float ray;
        if (x > root_ - 1.0f) ray = std::sin(std::atan2(y, x - root_ + 1.0f) * 18.0f);
        else ray = std::sin((x - 0.5f * std::fabs(y)) * 1.8f);
        return ray > 0.55f ? look_.finRay : look_.fin;
    }

    const FishLook& look_;
    const float snout_, root_, tip_, top_, bottom_;
    float jointX_[kJoints];
    KuxFileData model_;
};

}  // namespace

void AddFishContent(GameFolder& game) {
    for (const FishLook& look : kFish) {
        FishMaker maker(look);
        game.AddFile(Source::Data, std::string(look.name) + ".kux", KuxFileBytes(maker.Model()));
        game.AddPng(Source::Image, std::string(look.name) + ".png", maker.Skin());
    }
}

}  // namespace contentgen

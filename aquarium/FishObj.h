// The skeletal 3-D fish of the scene: a lone fish wandering over the whole
// tank (FishObj) and the members of a school that enter from the left and
// keep near one another (SmallFishObj). Both blend toward random headings,
// wrap round the left and right edges, keep within a band of height and
// depth, push away from other fish, back off from solid scenery, and cast a
// soft shadow on the sea floor. They are drawn as real models inside the
// 2-D frame: the batch is flushed, the device gets the fish's world
// transform and the depth test for its triangles, then both are put back.
#pragma once

#include <memory>

#include "aquarium/AquaObj.h"
#include "engine/platform/render/Matrix4.h"

class druxSprite;
class kuxModel;

class FishObj : public AquaObj {
public:
    // The model file (the scene file adds ".kux"); a missing one gives a fish
    // that swims and casts its shadow but shows no body.
    explicit FishObj(const char* modelFile);
    ~FishObj() override;

    void Draw() override;
    void DrawShadow() override;
    void Update(float dt, AquaList& scene) override;
    // Note: y is a height above the floor, not a screen y.
    druxVector3 Position() const override { return {x, y, z}; }

    // Heads for the nearer side edge, faster.
    void Resteer();

    std::unique_ptr<kuxModel> model;
    float time = 0.0f;  // the model's animation time, in frames
    Matrix4 identity = MatrixIdentity();  // what the device's world goes back to
    // Of its depth (times the size of a school fish); the unit of the
    // avoidance radii.
    float depthScale = 1.0f;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    druxVector3 target;  // unit length after every change
    float timer = 0.0f;  // seconds to the next random change of heading
    float speed = 0.0f;
    druxVector3 heading;
    float blend = 0.0f;  // how fast the heading follows the target, 0..1
    float swimPhase = 0.0f;
    druxSprite* shadow;
    float sizeFactor = 1.0f;  // school fish are 0.8 to 1.2 times the size

protected:
    // What a school fish does differently.
    struct Traits {
        float startXMin, startXMax;
        float speedMax;  // of the speed at the start and after a wrap
        float animation;  // how fast the body moves for its speed
        float closeRadius, closeStep;  // pushing away from a fish too close
        bool school;  // follows the fish near it; ignores the heroine and the W key
        int shadowAlpha;
        float shadowScale;
    };
    static const Traits kLone, kSchool;
    FishObj(const char* modelFile, const Traits& traits);

private:
    void Turn(float dt);
    void KeepInBand();
    void MeetFish(const AquaObj& other);
    void MeetSolid(const AquaObj& solid, float dt);
    void MeetHeroine(const AquaObj& heroine);

    Traits traits_;
};

class SmallFishObj : public FishObj {
public:
    explicit SmallFishObj(const char* modelFile);
};

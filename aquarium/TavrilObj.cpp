/*
 * Moves the heroine in two ways that share her position and bob: a free eased swim to a target,
 * and a trip that fetches a resting pearl. Update looks for a pearl whenever she has none, and
 * finding one breaks off a swim; Fetch, PickUp and Carry then hand over to one another through
 * state until Carry gives the pearl up and leaves her idle. bob is the wobble angle of the swim
 * but the speed factor of Carry, so PickUp sets it to 1 and the end of Carry puts it back to 0.
 * Poses may be null, and a trip still runs to its end without them.
 */
#include "aquarium/TavrilObj.h"

#include <algorithm>
#include <cmath>

#include "aquarium/DepthToScreen.h"
#include "aquarium/SceneSound.h"
#include "aquarium/TreasureObj.h"
#include "engine/core/DebugKeys.h"
#include "engine/core/Point2.h"
#include "engine/draw/druxAnimZOT.h"
#include "engine/resources/druxResMgr.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr int kKeyM = 77;
// Off the screen at either side, where her trips start and end.
constexpr float kLeftEdgeX = -800.0f, kRightEdgeX = 1824.0f, kTripY = 512.0f;
// The approach pose's frame at which she takes the treasure.
constexpr int kTakeFrame = 34;

}  // namespace

TavrilObj::TavrilObj(float x_, float height, float depth, float scale)
    : AquaObj(AQUA_KIND_TAVRIL), baseScale(scale), drawScale(scale),
      shadow(gResMgr ? gResMgr->SpriteByName("fish_shadow") : nullptr) {
    static const char* const kPoseNames[kPoses] = {"venka0", "venka1", "venka2", "venka3"};
    for (int i = 0; i < kPoses; ++i) {
        poses[i] = gResMgr ? gResMgr->ZOTByName(kPoseNames[i]) : nullptr;
        if (!poses[i]) continue;
        poses[i]->StartPlaying();
        poses[i]->SetTint(0xFFFFFFFFu);
    }
    if (poses[POSE_SWIM]) {
        hotX = poses[POSE_SWIM]->hotX;
        hotY = poses[POSE_SWIM]->hotY;
    }
    // Has to come before the trail is set, which copies the x and y worked out here.
    SetPosition(x_, height, depth);
    trailX = x;
    trailY = y;
}

void TavrilObj::SetPosition(float x_, float height, float depth) {
    x = x_;
    y = DepthToScreen(height, depth);
    z = depth;
    walk.PlaceAt(Position());
}

void TavrilObj::SwimTo(float x_, float height, float depth) {
    walk.Begin(Position(), {x_, DepthToScreen(height, depth), depth});
    state = TAVRIL_STATE_SWIM;
}

bool TavrilObj::IsFarFromTarget() const { return Distance3(Position(), walk.target) > 40.0f; }

// Measures from the swimming pose's hot spot to its edges at the scale of the last Draw: with x
// 300, hotX 40, width 100 and scale 0.5 it spans 280 to 330.
AquaExtent TavrilObj::Extent() const {
    const druxAnimZOT* swim = poses[POSE_SWIM];
    if (!swim) return {};
    return {x - drawScale * hotX, x + (swim->w - hotX) * drawScale, swim->h * drawScale};
}

void TavrilObj::AdvancePose(int pose, float dt) {
    if (poses[pose]) poses[pose]->Advance(dt);
}

void TavrilObj::FindTreasure(AquaList& scene) {
    // From the end of the list: the nearest resting pearl is fetched first.
    for (int i = scene.Count() - 1; i >= 0 && !treasure; --i) {
        AquaObj* object = scene.Get(i);
        if (object->Kind() != AQUA_KIND_TREASURE) continue;
        auto* candidate = dynamic_cast<TreasureObj*>(object);
        if (candidate && candidate->WaitsForHeroine()) treasure = candidate;
    }
    if (!treasure) return;
    state = TAVRIL_STATE_FETCH;
    z = treasure->z - 0.001f;  // just in front of it
    const bool mirrored = nextFromRight;
    x = mirrored ? kRightEdgeX : kLeftEdgeX;
    y = kTripY;
    for (int pose = POSE_APPROACH; pose <= POSE_CARRY; ++pose)
        if (poses[pose]) poses[pose]->ApplyFlip(mirrored, false, true);
    // Turned over at the start, so during the trip the flag names the exit side: on the first trip
    // she enters at -800, it becomes true, and Carry heads for 1824.
    nextFromRight = !nextFromRight;
    baseScale = 1.1f;
    PlaySceneSound(platform, "4.ogg");
}

void TavrilObj::Swim(float dt) {
    bob += 4.0f * dt;
    if (DebugKeyWentDown(platform, kKeyM)) {
        // Drawn into locals first: the order in which call arguments are evaluated is not fixed,
        // and the random sequence would depend on it.
        const float tx = platform->NextRandomFloat(0.0f, 1024.0f);
        const float th = platform->NextRandomFloat(0.0f, 30.0f);
        const float td = platform->NextRandomFloat(0.0f, 1024.0f);
        SwimTo(tx, th, td);
    }
    druxVector3 p = Position();
    walk.Step(p, dt, kSwimEase, 1.0f);
    x = p.x, y = p.y, z = p.z;
    // The trail point lags behind her along x; the pose leans toward the
    // side she swims to.
    Point2 trail{trailX, trailY};
    trail.StepToward(dt * trail.DistanceTo(x, y), x, y);
    trailX = trail.x;
    // Pinned to the top of the screen, so the heading below is taken to a point at y 0 and changes
    // with her gap to the trail in x.
    trailY = 0.0f;
    tilt = Point2{x, y}.HeadingTo(trailX, 0.0f) * kDegreesToRadians;
    AdvancePose(POSE_SWIM, dt);
}

void TavrilObj::Fetch(float dt) {
    const druxVector3 p = treasure->Position();
    Point2 at{x, y};
    const float dist = at.DistanceTo(p.x, p.y);
    // 600 px/s until she is 100 px away, then slower in proportion to the distance left.
    at.StepToward(std::min(dist, 100.0f) * dt * 6.0f, p.x, p.y);
    x = at.x;
    y = at.y;
    druxAnimZOT* approach = poses[POSE_APPROACH];
    if (dist < 680.0f) {
        // The distance picks the frame: 600 px gives 5, 400 gives 15 and 20 gives 34, the taking
        // frame.
        if (approach) approach->ShowFrame(static_cast<int>(35.0f - dist / 20.0f));
        // Without enough frames to reach the taking one she takes it once
        // she is there, so she never waits forever.
        const bool takes = approach && approach->play.frameCount > kTakeFrame
                               ? approach->play.currentFrame == kTakeFrame
                               : dist < 20.0f;
        if (takes) {
            state = TAVRIL_STATE_PICKUP;
            if (poses[POSE_PICKUP]) poses[POSE_PICKUP]->StartPlaying();
            PlaySceneSound(platform, "3.ogg");
        }
    } else if (approach) {
        approach->ShowFrame(0);
    }
    // Leans 60 degrees (1.0472 rad) from 680 px out and eases toward 0 at the pearl, so the pickup
    // pose, drawn without tilt, follows on with hardly a jump.
    tilt = std::min(dist / 680.0f, 1.0f) * 1.0472f;
    if (!nextFromRight) tilt = -tilt;  // she came from the right
    AdvancePose(POSE_APPROACH, dt);
}

// The hand is 34 px from her on the exit side. At dt 1/60, rate 16 closes about a quarter of the
// gap and rate 60 all of it.
void TavrilObj::PullTreasure(float rate, float dt) {
    const float handX = nextFromRight ? x + 34.0f : x - 34.0f;
    Point2 t{treasure->x, treasure->y};
    t.StepToward(rate * t.DistanceTo(handX, y) * dt, handX, y);
    treasure->x = t.x;
    treasure->y = t.y;
}

void TavrilObj::PickUp(float dt) {
    druxAnimZOT* pickup = poses[POSE_PICKUP];
    AdvancePose(POSE_PICKUP, dt);
    if (!pickup || !pickup->play.playing) {
        // Carry both moves by this factor and grows it from itself, so at 0 she would stand still.
        bob = 1.0f;
        state = TAVRIL_STATE_CARRY;
        if (poses[POSE_CARRY]) poses[POSE_CARRY]->StartPlaying();
        PlaySceneSound(platform, "5.ogg");
    }
    if (pickup && pickup->play.currentFrame > kTakeFrame) PullTreasure(16.0f, dt);
}

void TavrilObj::Carry(float dt) {
    PullTreasure(60.0f, dt);
    const float exitX = nextFromRight ? kRightEdgeX : kLeftEdgeX;
    Point2 at{x, y};
    const float e = at.DistanceTo(exitX, kTripY);
    at.StepToward(bob * dt * 80.0f, exitX, kTripY);
    x = at.x;
    y = at.y;
    // The speed grows from 80 px/s by a factor of e each second, so 1312 px to the edge take about
    // 2.9 s.
    bob += bob * dt;  // she speeds up
    if (e < 20.0f) {
        // The pointer has to be dropped along with this mark: the scene deletes the finished pearl
        // before its next round of updates.
        treasure->finished = true;
        bob = 0.0f;
        treasure = nullptr;
        state = TAVRIL_STATE_IDLE;
    }
    AdvancePose(POSE_CARRY, dt);
}

void TavrilObj::Update(float dt, AquaList& scene) {
    if (!treasure) FindTreasure(scene);
    switch (state) {
    case TAVRIL_STATE_SWIM: Swim(dt); break;
    case TAVRIL_STATE_FETCH:
        if (treasure) Fetch(dt);
        break;
    case TAVRIL_STATE_PICKUP:
        if (treasure) PickUp(dt);
        break;
    case TAVRIL_STATE_CARRY:
        if (treasure) Carry(dt);
        break;
    default: break;
    }
}

void TavrilObj::Draw() {
    float depthScale;
    DepthToScreen(0.0f, z, &depthScale);
    drawScale = (depthScale + 0.2f) * baseScale;
    const float ds = drawScale;
    switch (state) {
    case TAVRIL_STATE_SWIM:
        if (poses[POSE_SWIM])
            poses[POSE_SWIM]->DrawTransformed(x + 5.0f * std::sin(bob), y + 5.0f * std::cos(bob) - 140.0f * ds, tilt,
                                              ds, 0.0f);
        break;
    case TAVRIL_STATE_FETCH:
        if (poses[POSE_APPROACH]) poses[POSE_APPROACH]->DrawTransformed(x, y - 14.0f * ds, tilt, ds, 0.0f);
        break;
    case TAVRIL_STATE_PICKUP:
        if (poses[POSE_PICKUP]) poses[POSE_PICKUP]->DrawTransformed(x, y - 14.0f * ds, 0.0f, ds, 0.0f);
        break;
    case TAVRIL_STATE_CARRY:
        if (poses[POSE_CARRY]) poses[POSE_CARRY]->DrawTransformed(x, y - 14.0f * ds, 0.0f, ds, 0.0f);
        break;
    default: break;
    }
}

void TavrilObj::DrawShadow() {
    if (state != TAVRIL_STATE_SWIM || !shadow) return;
    // Set at each draw, as the sprite is a shared one; alpha 0x1F of 0xFF is about 12 percent.
    shadow->SetTint(0x1FFFFFFFu);
    shadow->DrawAt(x, y);
}

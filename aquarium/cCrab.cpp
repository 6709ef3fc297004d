/*
 * Runs the puppet on three random timers, for talking, blinking and scratching, which Update
 * checks after advancing the parts. Talking and scratching point mouth, clawA or clawB at another
 * animation and start it, and Update, Draw and Part then use whatever those pointers hold. Draw
 * records the position that Say needs, so the bubbles start from where the crab was last drawn.
 * Parts are looked up by name and may be null, which the small helpers test for.
 */
#include "aquarium/cCrab.h"

#include "aquarium/SceneSound.h"
#include "aquarium/SceneTint.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxPsiSystem.h"
#include "engine/resources/druxResMgr.h"

namespace {

constexpr int kParts = 14;

druxSprite* Sprite(const char* name) { return gResMgr ? gResMgr->SpriteByName(name) : nullptr; }
druxAnimation* Animation(const char* name) { return gResMgr ? gResMgr->AnimationByName(name) : nullptr; }

void Start(druxAnimation* a) {
    if (a) a->StartPlaying();
}

void Advance(druxAnimation* a, float dt) {
    if (a) a->Advance(dt);
}

void DrawPart(druxSprite* part, float x, float y, float scale) {
    if (part) part->DrawTransformed(x, y, 0.0f, scale, 0.0f);
}

}  // namespace

cCrab::cCrab()
    : body(Sprite("crab_telo")), shell(Sprite("crab_pancyr")), pupil(Sprite("crab_eye1")), eyes(Sprite("crab_eye2")),
      mouth(Animation("crab_smile1")), blink(Animation("crab_morganie1")), walk1(Animation("crab_walk1")),
      walk2(Animation("crab_walk2")), clawA(Animation("crab_claw3")), clawB(Animation("crab_claw4")),
      claws{Animation("crab_claw1"), Animation("crab_claw2"), Animation("crab_claw3"), Animation("crab_claw4")},
      bubbles(std::make_unique<druxPsiSystem>("bubbles1.psi", Sprite("bubble"))) {
    EmitterRecord& r = bubbles->record;
    r.colourStart.FromARGB(0xFFFFFFFFu);
    r.colourEnd.FromARGB(0x0F7F7FFFu);
    r.rate = static_cast<int>(platform->NextRandomFloat(28.0f, 158.0f));
    r.lifetime = 0.5f;
    r.sizeEnd = 0.5f;
    // Random first delays keep crabs made together from acting in step.
    blinkTimer.Restart(platform->NextRandomInt(400, 4000));
    talkTimer.Restart(platform->NextRandomInt(4000, 15000));
    scratchTimer.Restart(platform->NextRandomInt(4000, 15000));
    SetAlpha(255);
}

cCrab::~cCrab() = default;

// Builds the list on each call because mouth and the two current claws change; i must be 0 to 13.
druxSprite* cCrab::Part(int i) const {
    druxSprite* const parts[kParts] = {body,  shell, pupil, eyes,      mouth,     blink,     walk1,
                                       walk2, clawA, clawB, claws[0], claws[1], claws[2], claws[3]};
    return parts[i];
}

void cCrab::SetAlpha(int alpha) {
    for (int i = 0; i < kParts; ++i)
        if (druxSprite* part = Part(i)) part->SetTint(WhiteTint(alpha));
}

void cCrab::Say(int kind) {
    static const char* const kVoices[] = {"crab_voice_2.ogg", "crab_voice_3.ogg", "crab_voice_1.ogg"};
    static const char* const kMouths[] = {"crab_smile1", "crab_smile2", "crab_smile3"};
    if (kind < 0 || kind > 2) return;
    PlaySceneSound(platform, kVoices[kind]);
    mouth = Animation(kMouths[kind]);
    if (kind == 1) {
        // Replaces the rate set in the constructor. The puff starts 50 x scale above the crab's
        // origin, 30 px at scale 0.6.
        bubbles->record.rate = static_cast<int>(platform->NextRandomFloat(8.0f, 30.0f));
        bubbles->StartEmittingAt(x + 2.0f * scale, y - 50.0f * scale);
    }
    Start(mouth);
}

void cCrab::Update(float dt) {
    Advance(mouth, dt);
    Advance(walk1, dt);
    Advance(walk2, dt);
    Advance(clawA, dt);
    Advance(clawB, dt);
    Advance(blink, dt);
    bubbles->Advance(dt);
    if (talkTimer.Elapsed()) {
        talkTimer.Restart(platform->NextRandomInt(14000, 25000));
        Say(1);
    }
    if (blinkTimer.Elapsed()) {
        blinkTimer.Restart(platform->NextRandomInt(400, 4000));
        Start(blink);
    }
    // A scratch swaps in one claw at random and starts both. As soon as either stops playing or is
    // missing, both go back to the resting pair and start again, so resting claws that run out are
    // restarted here too.
    if (scratchTimer.Elapsed()) {
        scratchTimer.Restart(platform->NextRandomInt(4000, 15000));
        if (platform->NextRandomInt(0, 1) == 0)
            clawA = claws[0];
        else
            clawB = claws[1];
        PlaySceneSound(platform, "crab_scratch.ogg");
        Start(clawA);
        Start(clawB);
    } else if (!(clawA && clawA->play.playing && clawB && clawB->play.playing)) {
        // Back to the resting claws once a scratch is over.
        clawA = claws[2];
        clawB = claws[3];
        Start(clawA);
        Start(clawB);
    }
}

void cCrab::Draw(float x_, float y_) {
    x = x_;
    y = y_;
    const float s = scale;
    // The order is the layering: a later part covers the earlier ones, so the blink lies over the
    // pupils.
    DrawPart(shell, x, y, s);
    DrawPart(walk2, x, y, s);
    DrawPart(clawB, x, y, s);
    DrawPart(body, x, y, s);
    DrawPart(walk1, x, y, s);
    DrawPart(clawA, x, y, s);
    DrawPart(eyes, x, y, s);
    float mx = 0.0f, my = 0.0f;
    platform->MousePosition(&mx, &my);
    // The pupils shift by 0.3 percent of the mouse's offset: 500 px to the right moves them 1.5
    // px.
    const float ex = x + (mx - x) * 0.003f, ey = y + (my - y) * 0.003f;
    // One sprite serves both eyes; the second is drawn 1.2 times as large.
    DrawPart(pupil, ex - s, ey, s);
    DrawPart(pupil, ex + 19.0f * s, ey + 12.0f * s, 1.2f * s);
    DrawPart(mouth, x, y, s);
    DrawPart(blink, x, y, s);
    bubbles->Draw();
}

// The simple particle systems read from generated ".psi" files: emission at
// the file's rate, particles moving, shrinking and fading as it says, the
// sprite-colour mode, the relative direction, and short or missing files.
#include <cmath>

#include "ParticleFixture.h"
#include "engine/draw/druxPsiSystem.h"
#include "engine/draw/druxSprite.h"

namespace {

using contentgen::EncodePsi;
using contentgen::PsiEmitter;

// Fixture for the ".psi" systems. Each system built by Make draws with the one sprite_ held here,
// through a raw pointer, so the sprite has to outlive the systems. They are locals of the tests
// and are gone before TearDown runs.
class Psi : public ParticleTest {
protected:
    // The base goes first because it prepares drux(), which the sprite's texture is created from.
    // The hot spot sits in the middle of the 32 x 32 sprite.
    void SetUp() override {
        ParticleTest::SetUp();
        sprite_ = std::make_unique<druxSprite>(drux().CreateBlankTexture(32, 32), 0, 0, 32, 32);
        sprite_->hotX = sprite_->hotY = 16;
    }
    // Reverse order of SetUp: the sprite goes while the base fixture is still up.
    void TearDown() override {
        sprite_.reset();
        ParticleTest::TearDown();
    }
    // The bytes go through a real file, so the system's own loading is under test. Each call
    // overwrites the same name; a system made earlier has already read its data by then.
    std::unique_ptr<druxPsiSystem> Make(const std::vector<uint8_t>& bytes) {
        Save("system.psi", bytes);
        return std::make_unique<druxPsiSystem>("system.psi", sprite_.get());
    }
    // The count is taken after each Advance, so the first entry already includes what the first
    // step emitted and removed.
    std::vector<int> Counts(druxPsiSystem& psi, int frames, float dt) {
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            psi.Advance(dt);
            counts.push_back(psi.LiveCount());
        }
        return counts;
    }
    std::unique_ptr<druxSprite> sprite_;
};

// Straight up at 100 px/s, for a life of 0.5 s, shrinking from 1 to 0 and
// fading from opaque white to nothing, nothing random but the jitter.
PsiEmitter Plain() {
    // With a rate of 8, a step of 0.125 s emits exactly one particle, and a life of 0.5 s is four
    // such steps. Both numbers are exact in binary, so the tests can count particles without
    // rounding trouble.
    PsiEmitter p;
    p.rate = 8;
    // A lifetime of -1 makes the emitter run until it is stopped.
    p.lifetime = -1;
    p.lifeMin = p.lifeMax = 0.5f;
    p.speedMin = p.speedMax = 100;
    p.sizeStart = 1, p.sizeEnd = 0;
    for (int c = 0; c < 4; ++c) p.colourStart[c] = 1;
    return p;
}

TEST_F(Psi, EmitsAtItsRateCarryingTheFraction) {
    const struct {
        int rate;
        std::vector<int> counts;
    } cases[] = {
        {60, {0, 1, 2, 3}},  // 0.96, 1.92, 1.88, 1.84 at dt 0.016
        {100000, {500, 500, 500, 500}},
    };
    // At 100000 a second one step of 0.016 s asks for 1600 particles, so the second case shows the
    // cap of 500 live ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        PsiEmitter p = Plain();
        p.rate = c.rate;
        // Four steps last 0.064 s; a life of 10 s keeps deaths out of the counts.
        p.lifeMin = p.lifeMax = 10;
        auto psi = Make(EncodePsi(p));
        psi->StartEmittingAt(100, 100);
        EXPECT_EQ(Counts(*psi, 4, 0.016f), c.counts);
    }
}

TEST_F(Psi, ParticlesMoveShrinkAndFadeOverTheirLife) {
    auto psi = Make(EncodePsi(Plain()));
    psi->StartEmittingAt(300, 200);
    psi->Advance(0.125f);
    ASSERT_EQ(psi->LiveCount(), 1);
    // A copy, not a reference: the later steps change the particle, and its birth position is
    // compared with them below.
    const EmitterParticle born = psi->Particle(0);
    EXPECT_NEAR(born.x, 300.0f, 2.0f);
    EXPECT_NEAR(born.y, 200.0f, 2.0f);
    // Size change per second: (0 - 1) / 0.5 = -2.
    EXPECT_FLOAT_EQ(born.sizeChange, -2.0f);

    // A particle is born with age 0, so these two steps bring the first one to 0.25 s, half its
    // life: size and alpha 0.5, and 100 * 0.25 = 25 px travelled. Up is toward smaller y.
    psi->Advance(0.125f);
    psi->Advance(0.125f);
    const EmitterParticle& p = psi->Particle(0);
    EXPECT_FLOAT_EQ(p.size, 0.5f);
    EXPECT_FLOAT_EQ(p.colour.a, 0.5f);
    EXPECT_NEAR(p.x, born.x, 1e-3f);
    EXPECT_NEAR(p.y, born.y - 25.0f, 1e-3f) << "straight up at 100 px/s";

    const std::vector<QuadRecord> quads = QuadsOf([&] { psi->Draw(); });
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FLOAT_EQ(quads[0].v[1].x - quads[0].v[0].x, 16.0f) << "drawn at half size";
    // 0.5 * 255 = 127.5 is cut to 127, which is 0x7F.
    EXPECT_EQ(quads[0].v[0].colour, 0x7F7F7F7Fu);

    // Passing false leaves the live particles alone. Their ages are 0.25, 0.125 and 0; the oldest
    // reaches 0.375 in the next step and 0.5 in the one after, where it is removed.
    psi->StopEmitting(false);
    EXPECT_EQ(Counts(*psi, 2, 0.125f), (std::vector<int>{3, 2})) << "removed when its age reaches its life";
}

TEST_F(Psi, NegativeStartRedDrawsTheSpritesColourWithTheParticlesAlpha) {
    PsiEmitter p = Plain();
    // A negative red is no colour but the switch to this mode.
    p.colourStart[0] = -1;
    auto psi = Make(EncodePsi(p));
    sprite_->SetTint(0xFF336699);
    // Corner 2 gets its own tint, so that the test can tell whether drawing gives back four
    // separate colours or one.
    sprite_->SetTint(0x80112233, 2);
    psi->StartEmittingAt(300, 200);
    psi->Advance(0.125f);
    psi->Advance(0.125f);
    const std::vector<QuadRecord> quads = QuadsOf([&] { psi->Draw(); });
    ASSERT_EQ(quads.size(), 2u);
    // One step after birth the age is 0.125 of 0.5, so alpha is 0.75 * 255 = 191, or 0xBF. Corner
    // 2 is drawn with the same colour as corner 0, not with its own tint.
    EXPECT_EQ(quads[0].v[0].colour, 0xBF336699u) << "alpha 0.75 over the sprite's own colour";
    EXPECT_EQ(quads[0].v[2].colour, 0xBF336699u);
    const uint32_t after[4] = {0xFF336699, 0xFF336699, 0x80112233, 0xFF336699};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(sprite_->quad.v[c].colour, after[c]) << "corner " << c << " given back";
}

TEST_F(Psi, RelativeDirectionPointsBackAlongTheEmittersWay) {
    PsiEmitter p = Plain();
    p.relative = true;
    auto psi = Make(EncodePsi(p));
    psi->StartEmittingAt(100, 100);
    // With false the emitter moves from x 100 to 200 without taking particles along. It travelled
    // right, so the particle flies left at its full speed of 100.
    psi->SetEmitterPosition(200, 100, false);
    psi->Advance(0.125f);
    ASSERT_EQ(psi->LiveCount(), 1);
    EXPECT_NEAR(psi->Particle(0).velocityX, -100.0f, 1e-3f);
    EXPECT_NEAR(psi->Particle(0).velocityY, 0.0f, 1e-3f);
    EXPECT_GT(psi->Particle(0).x, 98.0f) << "born along the way it moved";
    EXPECT_LT(psi->Particle(0).x, 202.0f);

    const float x = psi->Particle(0).x;
    psi->SetEmitterPosition(250, 130, true);
    EXPECT_FLOAT_EQ(psi->Particle(0).x, x + 50.0f) << "shifted with the emitter";
}

TEST_F(Psi, LifetimeStopsTheEmitterOrNeverDoes) {
    PsiEmitter p = Plain();
    p.lifetime = 0.375f;
    auto timed = Make(EncodePsi(p));
    timed->StartEmittingAt(0, 0);
    // The third step brings the emitter's age to 0.375, its lifetime, and emits nothing more. The
    // two particles already born are younger than 0.5 s after four steps and stay.
    EXPECT_EQ(Counts(*timed, 4, 0.125f), (std::vector<int>{1, 2, 2, 2}));
    EXPECT_TRUE(timed->Stopped());

    p.lifetime = -1;
    auto endless = Make(EncodePsi(p));
    endless->StartEmitting();
    EXPECT_EQ(endless->Age(), druxPsiSystem::kEndless);
    Counts(*endless, 20, 0.125f);
    // One birth a step and a life of four steps settle at four particles, aged 0, 0.125, 0.25 and
    // 0.375.
    EXPECT_EQ(endless->LiveCount(), 4);
    endless->StopEmitting(false);
    EXPECT_EQ(Counts(*endless, 4, 0.125f), (std::vector<int>{3, 2, 1, 0})) << "left to die out";
}

TEST_F(Psi, ShortAndMissingFiles) {
    // Ten bytes: the ignored slot, the rate and half of the lifetime.
    std::vector<uint8_t> bytes = EncodePsi(Plain());
    bytes.resize(10);
    auto shortFile = Make(bytes);
    // The rate lies wholly within the ten bytes and is read; fields past the cut stay at zero.
    EXPECT_EQ(shortFile->record.rate, 8);
    EXPECT_EQ(shortFile->record.lifeMax, 0.0f);
    EXPECT_EQ(shortFile->record.colourEnd.a, 0.0f);
    EXPECT_EQ(shortFile->sprite, sprite_.get());

    druxPsiSystem missing("missing.psi", sprite_.get());
    EXPECT_EQ(missing.record.rate, 0);
    EXPECT_EQ(missing.record.lifetime, 0.0f);
    missing.StartEmittingAt(10, 10);
    missing.Advance(0.5f);
    EXPECT_TRUE(missing.Stopped()) << "a lifetime of 0 ends at the first Advance";
    EXPECT_EQ(missing.LiveCount(), 0);
    EXPECT_TRUE(QuadsOf([&] { missing.Draw(); }).empty());
}

}  // namespace

/*
 * Plays particle effects and trails on a test stage, then reads pixels or object references to see
 * what is left. Positions and timings are chosen so that a pixel lies clearly inside or outside
 * the drawn shape.
 */
#include "engine/render/particles.h"
#include "engine/render/trail.h"
#include "tests/engine/render/stage.h"

namespace engine {
namespace {

using Effects = Stage;

TEST_F(Effects, AnEffectRemovesItselfAndLeavesTheGamesChanceAlone) {
    // A copy of the shared generator. If the effect drew from the shared one, the two would give
    // different bits at the end.
    RandomSource undisturbed = Random();
    const Ref<ParticleEmitter> emitter =
        PlayEffect({.burst = 5, .perSecond = 30, .runSeconds = 1, .lifeSeconds = {0.5f, 0.5f}}, {});
    // Emission runs for 1 second and particles live 0.5, so the effect is still there at 1.3 and
    // gone at 1.6.
    engine.StepSeconds(1.3);
    EXPECT_TRUE(emitter);
    engine.StepSeconds(0.3);
    EXPECT_FALSE(emitter);
    EXPECT_EQ(Random().Bits(), undisturbed.Bits());
}

TEST_F(Effects, UnderAnOverlayParticlesFlyInLogicalPixelsAndStayWhereTheyWereEmitted) {
    AddFlatCamera();
    Ref<ParticleEmitter> emitter;
    const Ref<Sketch> overlay = AddSketch([&](Painter& painter) { emitter->Paint(painter); });
    const Ref<Object> source = overlay->GetObject().AddChild("Source", {300, 500, 0});
    source->SetLocalScale(2);
    emitter = source->Add<ParticleEmitter>();
    emitter->effect = {.colors = {kRed},
                       .burst = 1,
                       .spreadDegrees = 0,
                       .lifeSeconds = {9, 9},
                       .speed = {100, 100},
                       .size = {30, 30},
                       .endTint = kWhite};
    // Emits the burst before the source moves. The source's scale doubles the speed, so a second
    // later the particle is at y = 500 + 2 * 100 = 700, still at x = 300.
    engine.Step();
    source->Move({400, 0, 0});
    engine.StepSeconds(1);
    Shoot();

    EXPECT_THAT(At({300, 700}), Shows(kRed));
    EXPECT_THAT(At({700, 700}), Shows(kBlack));
}

TEST_F(Effects, ATrailShowsTheRecentWayAndFadesAtRest) {
    AddFlatCamera();
    const Ref<Trail> trail = Object::Create("Comet")->Add<Trail>();
    // Equal widths and a white tail keep the trail from thinning or darkening, so a pixel on it is
    // plainly white.
    trail->headWidth = trail->tailWidth = 0.5f;
    trail->tailTint = kWhite;
    for (int frame = 0; frame < 60; ++frame) {
        trail->GetObject().Move({0, 0.1f, 0});
        engine.Step();
    }
    Shoot();
    EXPECT_THAT(At(kMiddle + Vec2{0, 450}), Shows(kWhite));
    EXPECT_THAT(At(kMiddle + Vec2{0, 250}), Shows(kBlack));

    engine.StepSeconds(0.6);
    Shoot();
    EXPECT_EQ(Count(Shows(kWhite)), 0);
}

}  // namespace
}  // namespace engine

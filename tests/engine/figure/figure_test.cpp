/*
 * Checks how poses, fading and recorded animation act on a figure's body. The tests set a pose or
 * let an animator run, then compare the world position of a hand, which shows the combined effect
 * of the joints above it.
 */
#include "engine/figure/figure.h"

#include "engine/animation/animation_recorder.h"
#include "engine/animation/animator.h"
#include "engine/figure/figure_pose.h"
#include "tests/engine/core/loop_fixture.h"

namespace engine {
namespace {

class FigureTest : public LoopFixture {
protected:
    Vec3 Hand(Figure::Side side) const { return figure->arms[side].tip->Position(); }

    Ref<Object> person = Object::Create("Person");
    Ref<Figure> figure = person->Add<Figure>(Outfit{});
};

TEST_F(FigureTest, APoseMovesTheLimbsAsItsNamesSayAndItsMirrorImageSwapsTheSides) {
    const FigurePose pose{.hips = {0, 0, 10}, .leftArm = {.outward = 90}, .rightArm = {.forward = 90}};
    pose.ApplyTo(*figure);
    const Vec3 left = Hand(Figure::kLeftSide);
    EXPECT_LT(left.x, -0.8f);
    EXPECT_GT(Hand(Figure::kRightSide).z, 0.5f);

    pose.Mirrored().ApplyTo(*figure);
    // Negating x mirrors the left hand's old place. The tilted hips belong to the pose, so they
    // must be mirrored too for the hands to match.
    EXPECT_LT(glm::distance(Hand(Figure::kRightSide), left * Vec3(-1, 1, 1)), 1e-4f);
}

TEST_F(FigureTest, FadingLeavesBlankBadgesInvisible) {
    figure->SetAlpha(0.4f);
    EXPECT_EQ(figure->torso->materials[Figure::kShirt].color.a, 0.4f);
    // The empty outfit has no badge, so its alpha stays 0 instead of rising to 0.4.
    EXPECT_EQ(figure->torso->materials[Figure::kChestBadge].color.a, 0);
}

TEST_F(FigureTest, APlaybackShowsRecordedMomentsAndThenHandsBackToTheAnimator) {
    person->Add<Animator>()->AddState("raise", PoseClip({{0, {}}, {1, {.rightArm = {.outward = 170}}}}));
    const Ref<AnimationRecorder> recorder = person->Add<AnimationRecorder>();
    recorder->StartRecording();
    // The first frame records time 0, so the 31st lies at 30 / 60 = 0.5 seconds, the moment shown
    // later. By the same count 71 frames record 70 / 60 seconds.
    Frames(31);
    const Vec3 halfWay = Hand(Figure::kRightSide);
    Frames(40);
    const Vec3 raised = Hand(Figure::kRightSide);
    ASSERT_GT(raised.y, halfWay.y + 0.3f);

    recorder->StartPlayback();
    recorder->ShowTime(0.5f);
    // Several frames pass to show that the animator does not move the arm during playback.
    Frames(3);
    EXPECT_LT(glm::distance(Hand(Figure::kRightSide), halfWay), 1e-3f);
    EXPECT_NEAR(recorder->RecordedSeconds(), 70 / 60.0f, 1e-3f);

    recorder->StopPlayback();
    Frames(1);
    EXPECT_LT(glm::distance(Hand(Figure::kRightSide), raised), 1e-3f);
}

}  // namespace
}  // namespace engine

/*
 * Builds the keeper's animation from a few poses written as numbers. The pose functions feed
 * functions that set poses at times, and Move turns those into clips. Dives are written for his
 * left and mirrored for his right, then blended by weights read from the animator's direction,
 * distance and height. The order of the clips in EveryDive and of the weights in DiveWeights must
 * therefore stay the same.
 */
#include "minigames/soccer/keeper/keeper_moves.h"

#include "engine/animation/animator.h"
#include "engine/figure/figure_pose.h"
#include "minigames/soccer/keeper/keeper_states.h"

namespace SoccerStrike {
namespace {

using engine::Animator;
using engine::Clip;
using engine::Ease;
using engine::FigurePose;
using Poses = std::vector<Clip::Key<FigurePose>>;

constexpr float kPushOffSeconds = 0.14f;
// Diving and HeldStretch share this time, so the copy's held pose is the one the keeper reaches at
// this moment of his dive.
constexpr float kFullStretchSeconds = 0.5f;
constexpr float kDiveSeconds = 0.6f;
constexpr float kStepFadeSeconds = 0.1f;

/// Where a dive to his left takes his hips, and how far it tips him over.
struct Dive {
    // Negative x is his left here, the opposite of the scene's x, where his left is +x.
    Vec2 hips;
    float leanDegrees;
};
/// Near and low, near and high, far and low, far and high.
const Dive kDives[] = {
    {{0.3f, -0.66f}, 80}, {{-0.1f, 0.05f}, 18}, {{-1.28f, -0.62f}, 90}, {{-1.38f, 0.35f}, 62}};

// Gives both arms the same pose and both legs the same pose. A positive drop lowers the hips and a
// negative one lifts them, as the leap does with -0.12. Part of the bow is taken back by the next
// rotation: a bow of 40 is followed by -32.
FigurePose Symmetric(float drop, float bow, FigurePose::Limb arm, FigurePose::Limb leg) {
    return {{0, -drop, 0}, {}, {bow, 0, 0}, {-bow * 0.8f, 0, 0}, arm, arm, leg, leg};
}

FigurePose Ready() {
    return Symmetric(0.12f, 14, {.forward = 20, .outward = 34, .bend = 55},
                     {.forward = 32, .outward = 13, .bend = 56});
}

FigurePose Crouched() {
    return Symmetric(0.2f, 22, {.forward = 26, .outward = 42, .bend = 50},
                     {.forward = 42, .outward = 15, .bend = 74});
}

FigurePose PushingOff() {
    FigurePose pose = Crouched();
    // The hips already shift and tip to the side of the dive, so that he moves the same way from
    // here to the full stretch.
    pose.offset.x = -0.15f;
    pose.hips.z = 16;
    pose.leftArm = pose.rightArm = {.forward = 70, .outward = 20, .bend = 50};
    pose.rightLeg = {.forward = 15, .outward = 14, .bend = 25};
    return pose;
}

FigurePose Stretched(const Dive& dive) {
    return {.offset = {dive.hips, 0},
            .hips = {0, 0, dive.leanDegrees},
            .leftArm = {.forward = 168, .outward = -6, .bend = 6},
            .rightArm = {.forward = 162, .outward = -10, .bend = 14},
            .leftLeg = {.outward = 3, .bend = 12},
            .rightLeg = {.forward = 28, .outward = 14, .bend = 55}};
}

FigurePose Lying(const Dive& dive) {
    // Only the sideways distance of the dive is kept. High and low dives end at the same height
    // and lean, because he lands on the grass either way.
    FigurePose pose = Stretched({{dive.hips.x, -0.72f}, 88});
    pose.leftArm = pose.rightArm = {.forward = 125, .bend = 30};
    pose.leftLeg = {.forward = 25, .bend = 45};
    pose.rightLeg = {.forward = 40, .outward = -8, .bend = 65};
    return pose;
}

FigurePose Shifted(FigurePose pose, float x) {
    pose.offset.x += x;
    return pose;
}

Poses Mirrored(Poses poses) {
    for (auto& key : poses) key.value = key.value.Mirrored();
    return poses;
}

// The footing gets the sideways part of each pose with the same times and easing, and a height of
// 0. It thus keeps pace with the hips in a dive without rising or sinking with them.
Clip Move(const Poses& poses) {
    Clip::Keys footing;
    for (const auto& [time, pose, ease] : poses) footing.push_back({time, {pose.offset.x, 0, 0}, ease});
    return engine::PoseClip(poses).Move(kKeeperFooting, footing);
}

Poses SideStep() {
    FigurePose striding = Ready();
    striding.offset.y += 0.04f;
    striding.leftLeg.outward = 28;
    FigurePose closing = Ready();
    closing.leftLeg.outward = closing.rightLeg.outward = 4;
    // The first and last poses are equal, so the loop has no jump where it starts again.
    return {{0, closing}, {0.18f, striding}, {0.36f, closing}};
}

Poses Diving(const Dive& dive) {
    return {{0, Ready()},
            {kPushOffSeconds, PushingOff()},
            {kFullStretchSeconds, Stretched(dive), Ease::OutSine},
            {kDiveSeconds, Stretched(dive)}};
}

Poses HeldStretch(const Dive& dive) {
    return {{kFullStretchSeconds, Stretched(dive)}};
}

Poses GettingUp(const Dive& dive) {
    FigurePose kneeling = Symmetric(0.48f, 40, {.forward = 45, .outward = 18, .bend = 15},
                                    {.forward = 75, .outward = 12, .bend = 130});
    kneeling.hips.z = 22;
    // The kneeling and standing poses keep the sideways shift of the dive, so he gets up where he
    // landed instead of sliding back to where he took off.
    return {
        {0.55f, Lying(dive)}, {1.0f, Shifted(kneeling, dive.hips.x)}, {1.4f, Shifted(Ready(), dive.hips.x)}};
}

/// The four dives to his right, then the four to his left.
std::vector<Clip> EveryDive(Poses (*posesOf)(const Dive&)) {
    std::vector<Clip> clips;
    // The right side comes first because DiveWeights begins with 1 - direction.
    for (const Dive& dive : kDives) clips.push_back(Move(Mirrored(posesOf(dive))));
    for (const Dive& dive : kDives) clips.push_back(Move(posesOf(dive)));
    return clips;
}

// Returns eight weights that add up to 1, one for each clip of EveryDive. With direction 1,
// distance 0.75 and height 0.2, the four for his right are 0, and those for his left are 0.2 near
// and low, 0.05 near and high, 0.6 far and low and 0.15 far and high.
std::vector<float> DiveWeights(const Animator& animator, float direction) {
    const float distance = animator.Parameter(keeper::kDistance);
    const float height = animator.Parameter(keeper::kHeight);
    std::vector<float> weights;
    for (const float bySide : {1 - direction, direction}) {
        for (const float byDistance : {1 - distance, distance}) {
            for (const float byHeight : {1 - height, height})
                weights.push_back(bySide * byDistance * byHeight);
        }
    }
    return weights;
}

std::vector<float> WeightsTowardsBall(const Animator& animator) {
    return DiveWeights(animator, animator.Parameter(keeper::kDirection));
}

void AddStandingSave(Animator& animator) {
    const FigurePose scooping = Symmetric(0.42f, 42, {.forward = 62, .outward = 4, .bend = 10},
                                          {.forward = 68, .outward = 6, .bend = 118});
    const FigurePose leaping =
        Symmetric(-0.12f, 0, {.forward = 155, .outward = -4, .bend = 18}, {.outward = 5, .bend = 12});
    // The same weights serve the save and the recovery, in the order scooping, leaping. A height
    // of 0.3 gives 0.7 and 0.3.
    const auto byHeight = [](const Animator& of) {
        return std::vector{1 - of.Parameter(keeper::kHeight), of.Parameter(keeper::kHeight)};
    };
    const auto towards = [](const FigurePose& pose) {
        return Move({{0, Ready()}, {0.1f, Crouched()}, {0.4f, pose}, {0.65f, pose}});
    };
    const auto from = [](const FigurePose& pose) {
        // Starts with the pose that the save ends in, so the change from one state to the other
        // does not show.
        return Move({{0, pose}, {0.25f, Crouched()}, {0.45f, Ready()}});
    };
    animator.AddState(
        {keeper::kSaveCenter, {towards(scooping), towards(leaping)}, byHeight, keeper::kSaveCenterRecovery});
    animator.AddState(
        {keeper::kSaveCenterRecovery, {from(scooping), from(leaping)}, byHeight, keeper::kIdle});
}

void AddSideSteps(Animator& animator) {
    animator.AddState(keeper::kMoveLeft, Move(SideStep()).Looping(), {}, kStepFadeSeconds);
    animator.AddState(keeper::kMoveRight, Move(Mirrored(SideStep())).Looping(), {}, kStepFadeSeconds);
    for (const auto& [state, move] : {std::pair{keeper::kMoveLeft, -1.0f}, {keeper::kMoveRight, 1.0f}}) {
        const auto isWanted = [move = move](const Animator& of) {
            // An exact comparison, so a step needs kMove to be precisely -1 or 1; a value between
            // them leaves him idle.
            return of.Parameter(keeper::kMove) == move;
        };
        animator.AddTransition(keeper::kIdle, state, isWanted);
        // There is no direct way from one step to the other: a change of side passes through idle.
        animator.AddTransition(state, keeper::kIdle, std::not_fn(isWanted));
    }
}

}  // namespace

void AddKeeperMoves(Animator& animator) {
    animator.AddState(keeper::kIdle, Move({{0, Ready()}, {0.45f, Crouched()}, {0.9f, Ready()}}).Looping(), {},
                      kStepFadeSeconds);
    AddSideSteps(animator);
    AddStandingSave(animator);
    animator.AddState({keeper::kSave, EveryDive(Diving), WeightsTowardsBall});
    // The side is fixed here and in the state below, so a new kDirection cannot throw him across
    // while he gets up. Distance and height are still read.
    animator.AddState(
        {keeper::kFallStand, EveryDive(GettingUp), [](const Animator& of) { return DiveWeights(of, 1); }});
    animator.AddState({keeper::kFallStandLeft, EveryDive(GettingUp),
                       [](const Animator& of) { return DiveWeights(of, 0); }});
}

void AddKeeperStretch(Animator& animator) {
    // Uses the weights of the keeper's own dive, so equal parameters on both animators give an
    // equal stretch.
    animator.AddState({keeper::kSave, EveryDive(HeldStretch), WeightsTowardsBall});
}

}  // namespace SoccerStrike

/*
 * Translates a pose in body terms into Euler angles for named joints. TurnsOf holds all the sign
 * rules, and both ways of using a pose go through it: ApplyTo sets the joints at once, while
 * PoseClip turns a list of poses into one track per joint. The hand joints are not among them, so
 * a pose leaves those as they are.
 */
#include "engine/figure/figure_pose.h"

#include "engine/figure/figure.h"

namespace engine {
namespace {

struct JointTurn {
    const char* joint;
    Vec3 euler;
};

Vec3 HipsPosition(const FigurePose& pose) {
    return pose.offset + kUp * Figure::kHipHeight;
}

/// Always the same joints in the same order.
std::vector<JointTurn> TurnsOf(const FigurePose& pose) {
    // PoseClip matches joints to tracks by their index in this list, so no entry may depend on the
    // pose.
    std::vector<JointTurn> turns{
        {Figure::kHips, pose.hips}, {Figure::kChest, pose.chest}, {Figure::kHead, pose.head}};
    for (const Figure::Side side : {Figure::kLeftSide, Figure::kRightSide}) {
        const bool isLeft = side == Figure::kLeftSide;
        const float outward = isLeft ? -1 : 1;
        const auto rootTurn = [outward](const FigurePose::Limb& limb) {
            // Forward is negative about x, as a positive x bows. The other two change sign with
            // the side: outward 30 gives z = -30 on the left and 30 on the right, and both limbs
            // leave the body.
            return Vec3{-limb.forward, outward * limb.swing, outward * limb.outward};
        };
        const FigurePose::Limb& arm = isLeft ? pose.leftArm : pose.rightArm;
        const FigurePose::Limb& leg = isLeft ? pose.leftLeg : pose.rightLeg;
        turns.push_back({Figure::kArmJoints[side][0], rootTurn(arm)});
        turns.push_back({Figure::kArmJoints[side][1], {-arm.bend, 0, 0}});
        turns.push_back({Figure::kLegJoints[side][0], rootTurn(leg)});
        // Knees fold backward and elbows forward, hence the opposite signs. With forward 60 and
        // bend 100, the thigh has -60, the knee 100 and the ankle -40, which add up to 0.
        turns.push_back({Figure::kLegJoints[side][1], {leg.bend, 0, 0}});
        // The sole stays square to the hips, and so flat on the ground in a crouch.
        turns.push_back({Figure::kLegJoints[side][2], {leg.forward - leg.bend, 0, 0}});
    }
    return turns;
}

}  // namespace

FigurePose FigurePose::Mirrored() const {
    // A mirror keeps the bow and reverses turn and lean. Limbs just change places, since TurnsOf
    // applies the sign of the side.
    const Vec3 flip{1, -1, -1};
    return {offset * Vec3{-1, 1, 1},
            hips * flip,
            chest * flip,
            head * flip,
            rightArm,
            leftArm,
            rightLeg,
            leftLeg};
}

void FigurePose::ApplyTo(Figure& figure) const {
    figure.hips->SetLocalPosition(HipsPosition(*this));
    for (const JointTurn& turn : TurnsOf(*this))
        figure.GetObject().Find(turn.joint)->SetLocalEuler(turn.euler);
}

Clip PoseClip(const std::vector<Clip::Key<FigurePose>>& poses) {
    // A zero pose is enough here, as only the names are used.
    const std::vector<JointTurn> joints = TurnsOf({});
    std::vector<Clip::Keys> turnKeys(joints.size());
    Clip::Keys hipsKeys;
    for (const auto& [time, pose, ease] : poses) {
        hipsKeys.push_back({time, HipsPosition(pose), ease});
        const std::vector<JointTurn> turns = TurnsOf(pose);
        // Every joint gets a key at every pose, even where its angle stays the same, so the whole
        // body keeps to the same times and easing.
        for (size_t i = 0; i < turns.size(); ++i) turnKeys[i].push_back({time, turns[i].euler, ease});
    }

    Clip clip;
    clip.Move(Figure::kHips, std::move(hipsKeys));
    for (size_t i = 0; i < joints.size(); ++i) clip.Turn(joints[i].joint, std::move(turnKeys[i]));
    return clip;
}

}  // namespace engine

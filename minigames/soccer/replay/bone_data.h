#pragma once

#include "minigames/soccer/keeper/arm_system.h"

namespace SoccerStrike {

/// The pose of a bone, relative to its parent.
struct PositionRotationData {
    Vec3 pos;
    engine::Quat rot;

    explicit PositionRotationData(const Object& bone)
        : pos(bone.LocalPosition()), rot(bone.LocalRotation()) {}
};

/// The pose of an arm.
struct BoneData {
    PositionRotationData bone1, bone2, bone3;

    explicit BoneData(const ArmSystem& arm) : bone1(*arm.bone1), bone2(*arm.bone2), bone3(*arm.bone3) {}

    void ApplyTo(const ArmSystem& arm) const {
        arm.bone1->SetLocalRotation(bone1.rot);
        arm.bone2->SetLocalRotation(bone2.rot);
        arm.bone3->SetLocalRotation(bone3.rot);
    }
};

}  // namespace SoccerStrike

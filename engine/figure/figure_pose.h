#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace engine {

class Figure;

/// How a Figure holds its whole body, in degrees. All zero is upright, with the arms hanging.
struct FigurePose {
    /// The same numbers give mirror images on the two sides.
    struct Limb {
        /// 90 points ahead, 180 straight up.
        float forward = 0;
        /// Away from the body; 180 is straight up too.
        float outward = 0;
        /// Of the elbow or the knee.
        float bend = 0;
        /// About the body's upright axis; negative brings a raised limb across the body.
        float swing = 0;
    };

    /// Of the hips, from where they are when it stands.
    Vec3 offset;
    // Euler angles: x bows, y turns to its right, z leans to its left. The hips take the whole body along.
    Vec3 hips;
    Vec3 chest;
    Vec3 head;
    Limb leftArm;
    Limb rightArm;
    Limb leftLeg;
    Limb rightLeg;

    FigurePose Mirrored() const;
    /// For a figure that no animator moves.
    void ApplyTo(Figure& figure) const;
};

/// A clip that takes a Figure through these poses, in order of time.
Clip PoseClip(const std::vector<Clip::Key<FigurePose>>& poses);

}  // namespace engine

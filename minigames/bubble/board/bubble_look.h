#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"

namespace BubbleShooter {

/// What all bubbles are dressed from.
struct BubbleLook {
    /// A sprite renderer and a disabled animator with the states "Touch", "Broken" and "BombBroken".
    engine::Template TheBubble;
    /// The same, with the state "Touched" as well.
    engine::Template TheChangingBubble;
    /// Has a disabled animator with the state "Die".
    engine::Template ice;
    engine::Template decoration;
    /// Marks a bubble that costs a shot.
    engine::Template shotCost;

    std::vector<engine::Sprite> BubbleSprites;
    std::vector<engine::Sprite> ChangingBubbleSprites;
    /// White, to be tinted.
    engine::Sprite burst;
    engine::Sprite blast;
    /// By ID - 1.
    std::vector<engine::Color> bubbleColors;

    /// An ID without a picture of its own looks like a stone, as it matches nothing either.
    engine::Sprite Picture(int id, bool changing) const;
    /// White for an ID without a colour.
    engine::Color Tint(int id) const;
};

}  // namespace BubbleShooter

#pragma once

namespace BubbleShooter {

/// What is drawn over what, from back to front.
enum SortOrder {
    kWaterOrder,
    kWallOrder,
    kCeilingOrder,
    kSeabedOrder,
    kGuideOrder,
    kLauncherOrder,
    kCannonOrder,
    kBubbleOrder,
    kBubbleOverlayOrder,
    kForegroundOrder,
    kSignOrder,
    kEffectOrder,
    kFadeOrder,
};

}  // namespace BubbleShooter

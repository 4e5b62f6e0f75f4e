#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "framework/look/widget.h"

namespace look {

/// A sign of the icon font by its name, such as "settings" or "volume_up". SetText changes it.
Widget<engine::Label> Icon(Ref<Object> parent, std::string icon, float side = 72, Color color = kText);

/// A picture fitted into `size`, and named after it. Those for all to use are, in colour: "look/coin",
/// "look/coins", "look/star", "look/trophy", "look/crown", "look/heart", "look/hand", "look/face" and
/// "look/nobody" (a neutral silhouette);
/// in white, to be tinted: "look/disc", "look/ring", "look/glow", "look/rays" and "look/sparkle".
Widget<engine::Image> Picture(Ref<Object> parent, std::string_view sprite, Vec2 size);

/// Shows its sprite cut round inside a ring, or a neutral silhouette while it has none: a stock face would
/// pass for a player before the pictures arrive, or where there is nobody.
class AvatarImage : public engine::Image {
public:
    Color ringColor = kSky;

    void Paint(engine::Painter& painter) const override;
};

Widget<AvatarImage> Avatar(Ref<Object> parent, float diameter, Color ringColor = kSky);

/// Slowly turning rays, to put behind a prize or a winner.
Widget<engine::Image> Sunburst(Ref<Object> parent, float diameter, Color color = kGold);

}  // namespace look

#pragma once

#include "engine/ui/image.h"
#include "framework/look/widget.h"

namespace look {

/// A rounded bar in a track; set its `fillAmount` and `color`. It starts full.
Widget<engine::Image> ProgressBar(Ref<Object> parent, Vec2 size = {600, 40}, Color color = kGreen);
/// A ring over a faint track, as around the avatar whose turn it is; set its `fillAmount`. It starts full.
Widget<engine::Image> ProgressRing(Ref<Object> parent, float diameter, Color color = kGreen);
/// Turns for as long as it is active.
Widget<engine::Image> Spinner(Ref<Object> parent, float diameter = 120, Color color = kSky);

/// The lives that are left, as a row of hearts.
class HeartRow : public engine::Component {
public:
    Refs<engine::Image> hearts;

    int Lives() const;
    /// Hearts that are lost or won jump as they change.
    void SetLives(int lives);
};

/// Starts with all of them.
Widget<HeartRow> Hearts(Ref<Object> parent, int count, float side = 76);

}  // namespace look

#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/template.h"

namespace ColorsRoad {

inline constexpr std::array kBallColors{engine::Color::Hex(0xFF4F7B), engine::Color::Hex(0xFFC526),
                                        engine::Color::Hex(0x2FC0FF)};
inline constexpr float kBallRadius = 0.44f;
inline constexpr float kLaneSpacing = 1.3f;
/// From the middle of the road to its kerb: steering as far as it goes meets the outer balls squarely.
inline constexpr float kRoadHalfWidth = kLaneSpacing + kBallRadius + 0.05f;
inline constexpr float kSensorRadius = 0.24f;

/// The balls and gates of one scene, whose copies share their meshes.
class Props {
public:
    Props();

    /// One for each colour, a unit across.
    const std::vector<engine::Template>& PlayerLooks() const { return playerLooks_; }
    engine::Template Row() const;
    engine::Template SwingingBall(int colorIndex) const;
    engine::Template Gate(int colorIndex) const;

private:
    std::vector<engine::Template> playerLooks_;
    std::vector<engine::Template> rowBalls_;
    std::vector<engine::Template> loneBalls_;
    std::vector<engine::Template> gateLooks_;
};

/// A child of something in the path's rolled frame, whose own y axis is up again.
engine::Ref<engine::Object> AddUpright(engine::Ref<engine::Object> parent, std::string name);
/// A soft shadow on the road, under a ball whose middle is at the upright `parent`.
engine::Ref<engine::Object> AddShadow(engine::Ref<engine::Object> parent);

}  // namespace ColorsRoad

#pragma once

#include "minigames/soccer/wall/country.h"

namespace SoccerStrike {

/// How solid the players and the net look from behind the goal, where they would hide the ball.
inline constexpr float kSeeThroughAlpha = 0.4f;

/// Lines three defenders up between the ball and the near post.
class Wall : public engine::Component {
public:
    static inline Ref<Wall> share;

    /// The defenders who are not in the wall.
    Refs<Object> _bodiesEditor;
    Refs<Object> _bodies;
    Ref<Object> _poleLeft, _poleRight;
    Refs<engine::Figure> _renderers;

    bool IsWall() const { return _isWall; }
    void SetIsWall(bool isWall);
    void SetActiveWall(bool active);
    void OnToggle_Wall(bool active) { SetActiveWall(active); }
    void setWall(Vec3 ballPosition);
    void setWallAlpha(bool isFront);
    /// Also gives each defender a random number.
    void setWallUniform(Country country);

private:
    void OnCreate() override { share = this; }

    bool _isWall = false;
};

}  // namespace SoccerStrike

#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "minigames/bubble/board/bubble_look.h"
#include "minigames/bubble/rules/hex_grid.h"
#include "minigames/bubble/rules/playfield.h"

namespace engine {
class Collider;
}

namespace BubbleShooter {

class GameplayController;

/// One bubble: at the launcher, in flight, on the board, or on its way out.
class Bubble : public engine::Component {
public:
    std::shared_ptr<const BubbleLook> look;
    /// Shares of the world's gravity.
    float fallGravity = 1;
    float shootUpGravity = 1;
    /// The board breaks only bubbles that have 0 here.
    int KillID = -1;

    engine::Ref<engine::Object> ShowingPart;
    engine::Ref<engine::Object> Frosty;
    /// The colour or kind, and the modifier; see CellCode.
    int ID = 0;
    int special = 0;
    bool isFreezed = false;
    bool isChanging = false;
    /// Its place among the level's entries.
    int counterID = 0;
    int _positionX = -1;
    int _positionY = -1;
    engine::Refs<Bubble> linkedBubbles;

    bool isMoving = false;
    /// Units a frame.
    engine::Vec2 velocity;
    /// Tells a shot which edge it has crossed.
    std::function<Edge(engine::Vec3, Bubble&)> motionDelegate;

    /// It has begun to break or to fall.
    bool markedToKill = false;
    /// Where the wave that breaks it starts, and how many cells away that is.
    engine::Ref<Bubble> rootDelay;
    int dieDelayCount = 0;

    Cell GetCell() const { return {_positionX, _positionY}; }
    bool IsOnBoard() const { return _positionX >= 0 && !markedToKill; }
    engine::Vec3 Position() const { return GetObject().Position(); }
    engine::Color Tint() const { return look->Tint(ID); }
    void SetColliding(bool colliding);

    /// Gives it the colour or kind of a cell code, and the look of that.
    void SetBubbleColor(int code, bool animateTouch);
    /// Wobbles.
    void Touch();
    /// One frame of a shot's flight.
    void UpdateMove();
    /// See ArcMove. Ends whatever else the bubble was doing.
    void moveTo(engine::Vec3 destination, float duration, engine::Vec3 manipulate);

    /// Has its neighbours forget it. A break also thaws them.
    void DisconnectBubble(bool isKilled);
    void UnFreeze();

    // The three ways to end. Each scores about when the bubble is gone.
    engine::Routine kill();
    engine::Routine drop();
    engine::Routine shootUp(int point);

private:
    void OnCreate() override;

    engine::Routine Travel(engine::Vec3 destination, float duration, engine::Vec3 manipulate);
    engine::Routine TossAndBreak(engine::Vec2 force, float gravityScale, int points);
    void Burst();

    engine::Ref<GameplayController> gameplayController;
    engine::Ref<engine::Collider> collider_;
};

}  // namespace BubbleShooter

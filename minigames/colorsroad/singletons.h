#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace ColorsRoad {

class PlayerScore;

/// The state of the run that all its parts share, and the events that the scene binds them with.
class Singletons : public engine::Component {
public:
    static constexpr float kStartDistance = 2;
    static constexpr float kStartSpeed = 5;

    struct GamePlayEvents {
        engine::Event<> hitRightBall;
        engine::Event<> hitWrongBall;
        /// With the gate's colour.
        engine::Event<int> hitJumpPowerUp;
        engine::Event<> gameSuccess;
    };

    struct GameManagementEvents {
        engine::Event<> onStartGame;
        engine::Event<> onPauseGame;
        engine::Event<> onEndGame;
        engine::Event<> onResetGame;
        engine::Event<> onResumeGame;
    };

    static inline engine::Ref<Singletons> instance;

    engine::Ref<PlayerScore> playerScore;
    /// The share of a drag that counts at once, 0..1; the rest follows over the next frames.
    float snappiness = 1;

    int currentColorIndex = 0;
    /// This frame's steering; x is to the right.
    engine::Vec2 direction;
    /// Units a second.
    float playerSpeed = 0;
    bool isPlay = false;
    /// Along the present segment.
    float distanceTravelled = kStartDistance;

    engine::Event<> onChangeEnvironment;
    GamePlayEvents gamePlayEvents;
    GameManagementEvents gameManagementEvents;

    void StartGame();
    void EndGame();
    void PauseGame();
    void ResumeGame();
    void ResetGame();
    void ChangeEnvironment() { onChangeEnvironment.Raise(); }

private:
    void OnCreate() override;
};

}  // namespace ColorsRoad

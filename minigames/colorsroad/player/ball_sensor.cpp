/*
 * Sorts each contact into right ball, wrong ball or gate, raises the matching event and reports
 * the lives lost to the match. Collected balls are hidden in a list that OnFrame empties when the
 * timer runs out.
 */
#include "minigames/colorsroad/player/ball_sensor.h"

#include <algorithm>

#include "engine/core/time.h"
#include "minigames/colorsroad/road/obstacles.h"
#include "minigames/colorsroad/singletons.h"

namespace ColorsRoad {

void BallSensor::OnTriggerEnter(const engine::Contact& contact) {
    Singletons& game = *Singletons::instance;
    // A swinging ball may still pass through a player who has finished.
    if (!match->IsPlaying()) return;

    if (const auto ball = contact.otherObject->Get<BallObstaclData>()) {
        if (ball->ColorIndex == game.currentColorIndex) {
            game.gamePlayEvents.hitRightBall.Raise();
            Collect(contact.otherObject);
        } else {
            game.gamePlayEvents.hitWrongBall.Raise();
            ++wrongHitCount;
        }
    } else if (const auto gate = contact.otherObject->GetInParents<JumpManager>()) {
        game.gamePlayEvents.hitJumpPowerUp.Raise(gate->colorIndex);
    } else {
        game.gamePlayEvents.hitWrongBall.Raise();
    }
    // Passes the total and not an increase, so repeating it after a harmless contact changes
    // nothing.
    match->SetLivesLost(wrongHitCount);
}

void BallSensor::Collect(engine::Ref<engine::Object> ball) {
    constexpr float kHiddenSeconds = 1;
    if (std::ranges::count(rightBallsToDisable, ball) == 0) rightBallsToDisable.push_back(ball);
    // Each ball restarts the wait for all: with balls collected at 0 and 0.8 seconds, both return
    // at about 1.8.
    timeToEnableBalls = kHiddenSeconds;
    ball->SetActive(false);
}

void BallSensor::OnFrame() {
    timeToEnableBalls = std::max(timeToEnableBalls - engine::Time::Delta(), 0.0f);
    if (timeToEnableBalls > 0) return;
    for (const auto& ball : std::exchange(rightBallsToDisable, {})) {
        // The reference may have gone empty if the ball was destroyed while hidden.
        if (ball) ball->SetActive(true);
    }
}

}  // namespace ColorsRoad

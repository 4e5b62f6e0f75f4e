#pragma once

#include <functional>

#include "engine/core/object.h"

namespace engine {
class Image;
class Speaker;
}  // namespace engine

namespace qo::ludo::gameplay {

class Player;

/// One countdown. Times are in seconds, and any action may be empty.
struct PlayerTimerData {
    float remainingTime = 0;
    float totalTime = 0;
    /// From the start of the step.
    float timeToTriggerAutoplay = 0;
    /// Runs one second before the auto-play action.
    std::function<void()> earlyCompleteAction;
    std::function<void()> autoPlayAction;
    std::function<void()> timerCompleteAction;
};

/// A seat's turn clock: a ring that empties, a warning near the end, and the auto-play action.
class PlayerTimer : public engine::Component {
public:
    engine::Ref<engine::Image> countDownClock;
    /// The first is the warning.
    engine::Refs<engine::Speaker> audioSources;

    void Init(engine::Ref<Player> player) { _player = player; }
    /// Replaces a countdown that is running.
    void StartTimer(PlayerTimerData data);
    void StopTimer() { DisableTimer(); }
    void DisableTimer();
    void EnableTimer();
    void StopSound();

private:
    engine::Routine CountDown();
    // Each of these two warns once in a game.
    void VibrateOnce();
    void PlaySoundOnce();
    void ExecuteEarlyCompleteAction();

    PlayerTimerData playerTimerData;
    bool _hasVibrated = false;
    bool _hasTimerSoundStarted = false;
    engine::Job _countDown;
    engine::Ref<Player> _player;
};

}  // namespace qo::ludo::gameplay

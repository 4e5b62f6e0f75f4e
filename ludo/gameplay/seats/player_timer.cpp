/*
 * Runs a seat's countdown as a coroutine that drains the ring, colours it and fires the caller's
 * actions as their thresholds pass. StartTimer stops the old countdown before it stores new data,
 * because CountDown reads the actions from the shared playerTimerData on each frame. An action is
 * emptied as it is run, so it runs once although its threshold stays passed on later frames.
 */
#include "ludo/gameplay/seats/player_timer.h"

#include "engine/audio/speaker.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "framework/look/theme.h"
#include "ludo/gameplay/feedback.h"
#include "ludo/gameplay/seats/player.h"

namespace qo::ludo::gameplay {
namespace {

// Shares of the time that are left.
constexpr float kVibrateBelow = 0.2f;
constexpr float kWarnBelow = 0.25f;
constexpr float kEarlySeconds = 1;

/// Taken out first, since it may start the next countdown.
void RunOnce(std::function<void()>& action) {
    if (const auto taken = std::exchange(action, nullptr)) taken();
}

}  // namespace

void PlayerTimer::StartTimer(PlayerTimerData data) {
    DisableTimer();
    playerTimerData = std::move(data);
    EnableTimer();
    _countDown = Run(CountDown());
}

void PlayerTimer::DisableTimer() {
    _countDown.Stop();
    StopSound();
    countDownClock->fillAmount = 0;
}

void PlayerTimer::EnableTimer() {
    countDownClock->fillAmount = 1;
}

void PlayerTimer::StopSound() {
    audioSources.front()->Stop();
}

engine::Routine PlayerTimer::CountDown() {
    const float total = playerTimerData.totalTime;
    // Thresholds are shares of the total that are left. With a total of 20 and auto-play after 15,
    // autoPlayBelow is 1 - 15/20 = 0.25, and the early action is due below 0.25 + 1/20 = 0.30,
    // when 6 seconds are left.
    const float autoPlayBelow = 1 - playerTimerData.timeToTriggerAutoplay / total;
    float left = playerTimerData.remainingTime / total;
    while (left > 0) {
        left -= engine::Time::Delta() / total;
        countDownClock->fillAmount = engine::Clamp01(left);
        countDownClock->color = left < kWarnBelow ? look::kAlert : look::kGreen;
        co_await engine::NextFrame();

        if (left < kVibrateBelow) VibrateOnce();
        if (left < kWarnBelow) PlaySoundOnce();
        if (left < autoPlayBelow + kEarlySeconds / total) ExecuteEarlyCompleteAction();
        if (left > 0 && left < autoPlayBelow) RunOnce(playerTimerData.autoPlayAction);
    }

    StopSound();
    // Moved out whole, so that an action that starts a new countdown fills a fresh
    // playerTimerData. The auto-play action is already empty here if the loop has run it.
    PlayerTimerData ended = std::exchange(playerTimerData, {});
    RunOnce(ended.autoPlayAction);
    RunOnce(ended.timerCompleteAction);
}

void PlayerTimer::VibrateOnce() {
    if (_player->IsMe() && !std::exchange(_hasVibrated, true)) VibrateIfOn();
}

void PlayerTimer::PlaySoundOnce() {
    if (!std::exchange(_hasTimerSoundStarted, true)) audioSources.front()->Play();
}

void PlayerTimer::ExecuteEarlyCompleteAction() {
    RunOnce(playerTimerData.earlyCompleteAction);
}

}  // namespace qo::ludo::gameplay

/*
 * Writes what Match reports onto the strip's labels. Scores and clock pass through Write, so the
 * swell and the tick come only when the visible text changes, however often Match calls.
 */
#include "minigames/common/match_hud.h"

#include "engine/device/screen.h"
#include "framework/look/motion.h"
#include "framework/look/sounds.h"
#include "framework/look/theme.h"
#include "sdk/session/kuv_manager.h"
#include "sdk/ui/kuv_async_game_ui.h"

namespace minigames {
namespace {

constexpr double kAlarmSeconds = 6;

void Seat(const MatchHud::PlayerPanel& panel, const KUVSDK::KUVPlayer& player) {
    panel.name->SetText(player.DisplayName);
    panel.avatar->SetImageUrl(player.Avatar);
}

/// False when the label showed that already.
bool Write(engine::Label& label, const std::string& text) {
    if (label.Text() == text) return false;
    label.SetText(text);
    return true;
}

engine::Ref<engine::Label> AsyncClock() {
    // Empty unless an asynchronous battle is on and its overlay exists; ShowClock then falls back
    // to the strip's own timer.
    const auto manager = KUVSDK::KUVManager::Instance;
    if (!manager || !manager->asyncGameOverUI || !manager->gameConfig.IsAsyncBattle()) return {};
    return manager->asyncGameOverUI->asyncTimer->Get<engine::Label>();
}

}  // namespace

float MatchHud::LowerEdge() {
    return engine::Screen::SafeArea().max.y - kHeight;
}

void MatchHud::ShowPlayers(const std::vector<KUVSDK::KUVPlayer>& players) {
    strip->SetActive(true);
    opponent.root->SetActive(players.size() > 1);
    if (!players.empty()) Seat(local, players[0]);
    // An opponent's details are read only if there is a second entry; any third player is ignored.
    if (players.size() > 1) Seat(opponent, players[1]);
}

void MatchHud::ShowScore(int score) {
    if (Write(*local.score, std::to_string(score))) look::Punch(local.score->GetObject(), 0.2f);
}

void MatchHud::ShowOpponentScore(int score) {
    if (Write(*opponent.score, std::to_string(score))) look::Punch(opponent.score->GetObject(), 0.1f);
}

void MatchHud::ShowClock(const std::string& text, double secondsLeft) {
    const engine::Ref<engine::Label> asyncClock = AsyncClock();
    engine::Label& clock = asyncClock ? *asyncClock : *timer;
    timer->GetObject().SetActive(true);
    // Match calls this every frame while the clock runs, so without this return the alarm would
    // tick each frame instead of once per new text.
    if (!Write(clock, text)) return;

    // With FormatMinutesAndSeconds, 6.0 still reads "0:06" in the normal colour, and 5.9 reads
    // "0:05" as the first alarm.
    const bool isAlarm = secondsLeft < kAlarmSeconds;
    clock.color = isAlarm ? look::kAlert : look::kText;
    if (!isAlarm) return;
    look::Punch(clock.GetObject(), 0.15f);
    look::PlaySound(engine::Sound("look/tick"));
}

}  // namespace minigames

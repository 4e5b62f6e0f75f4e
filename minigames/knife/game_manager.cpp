/*
 * Reads and writes the game's state through static methods, so that the home, shop and match code
 * need no object for it. Score and game over come from the current match, while apples, knives,
 * switches and the gift time live in the stored settings and are read afresh on each call.
 * SetApple and SetStage also refresh a label on screen, if its owner exists. The gift's countdown
 * is worked out from the stored time and the clock.
 */
#include "minigames/knife/game_manager.h"

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/device/settings.h"
#include "engine/render/camera.h"
#include "minigames/common/match.h"
#include "minigames/knife/match/game_play_manager.h"
#include "minigames/knife/stored_keys.h"
#include "minigames/knife/support/general_function.h"
#include "sdk/data/text.h"

namespace KunaiThrow {
namespace {

namespace Settings = engine::Settings;

/// The gift time is stored as ticks of 100 ns since 1601-01-01 UTC.
using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// 11,644,473,600 seconds, from 1601 to the start of 1970, times 10,000,000 ticks a second.
constexpr FileTicks kUnixEpoch{116'444'736'000'000'000};
// The longest span that UtcTime can hold, in ticks. NextGiftTime compares against it before it
// converts, since a longer span would overflow.
constexpr auto kLatestSinceEpoch = std::chrono::duration_cast<FileTicks>(engine::UtcTime::duration::max());

}  // namespace

// Without a current match this is false, and score() is 0.
bool GameManager::isGameOver() {
    const auto match = minigames::Match::Current();
    return match && match->HasEnded();
}

int GameManager::score() {
    const auto match = minigames::Match::Current();
    return match ? match->Score() : 0;
}

void GameManager::SetStage(int stage) {
    *stage_ = stage;
    if (GamePlayManager::instance) GamePlayManager::instance->UpdateLable();
}

int GameManager::Apple() {
    return Settings::GetInt(keys::kApples);
}

// Sets the total rather than adding to it, so callers pass Apple() plus or minus a change.
void GameManager::SetApple(int count) {
    Settings::SetInt(keys::kApples, count);
    if (GeneralFunction::intance) GeneralFunction::intance->appleLbl->SetNumber(count);
}

int GameManager::HighScore() {
    return Settings::GetInt(keys::kHighScore);
}

void GameManager::SetHighScore(int score) {
    Settings::SetInt(keys::kHighScore, score);
}

int GameManager::SelectedKnifeIndex() {
    return Settings::GetInt(keys::kSelectedKnife);
}

void GameManager::SetSelectedKnifeIndex(int index) {
    Settings::SetInt(keys::kSelectedKnife, index);
}

// Knife 0 is answered without a look at the settings, and SetKnifeUnlocked ignores it, so the
// player has at least one knife whatever is stored.
bool GameManager::IsKnifeUnlocked(int index) {
    return index == 0 || Settings::GetInt(keys::KnifeUnlock(index)) == 1;
}

void GameManager::SetKnifeUnlocked(int index, bool unlocked) {
    if (index != 0) Settings::SetInt(keys::KnifeUnlock(index), unlocked);
}

// On until a choice is stored, as the default is 1. Vibration works the same way.
bool GameManager::Sound() {
    return Settings::GetInt(keys::kOneShots, 1) == 1;
}

void GameManager::SetSound(bool on) {
    Settings::SetInt(keys::kOneShots, on);
}

bool GameManager::Vibration() {
    return Settings::GetInt(keys::kVibration, 1) == 1;
}

void GameManager::SetVibration(bool on) {
    Settings::SetInt(keys::kVibration, on);
}

engine::UtcTime GameManager::NextGiftTime() {
    const FileTicks stored{KUVSDK::ParseLong(Settings::GetString(keys::kNextGift))};
    // The lower bound is tested first, so that the subtraction cannot go below zero. A stored 0,
    // for example, lies before 1970 and yields the present time, which makes the gift available.
    if (stored < kUnixEpoch || stored - kUnixEpoch > kLatestSinceEpoch) return engine::Time::UtcNow();
    return engine::UtcTime{std::chrono::duration_cast<engine::UtcTime::duration>(stored - kUnixEpoch)};
}

void GameManager::SetNextGiftTime(engine::UtcTime time) {
    // Shifts the start from 1970 back to 1601, the reverse of NextGiftTime. What is finer than 100
    // ns is dropped.
    const FileTicks ticks = std::chrono::duration_cast<FileTicks>(time.time_since_epoch()) + kUnixEpoch;
    Settings::SetString(keys::kNextGift, std::to_string(ticks.count()));
}

std::chrono::duration<double> GameManager::RemendingTimeSpanForGift() {
    // Read before the clock, so that the default of "now" is never in the future.
    const engine::UtcTime next = NextGiftTime();
    return next - engine::Time::UtcNow();
}

float GameManager::ScreenHeight() {
    const auto camera = engine::Camera::Main();
    // The orthographic size is half the visible height: a size of 5 shows 10 units.
    return camera ? 2 * camera->orthographicSize : 0;
}

float GameManager::ScreenWidth() {
    const engine::Vec2 screen = engine::Screen::Size();
    // Scales the height by the screen's aspect: 10 units on a 1080 by 1920 screen give a width of
    // 5.625.
    return ScreenHeight() / screen.y * screen.x;
}

}  // namespace KunaiThrow

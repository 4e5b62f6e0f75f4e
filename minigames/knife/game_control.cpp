#include "minigames/knife/game_control.h"

#include "engine/core/random.h"

namespace KunaiThrow {
namespace {

constexpr double kWoodHitSeconds = 0.1;
constexpr int kLowestBotDigits = 799;
constexpr int kBotDigitsLimit = 999;

}  // namespace

void GameControl::OnStart() {
    engine::Log::Info("Test values: {} and {}", testNegative, testPositive);
    DrawBotNumber();
}

void GameControl::DrawBotNumber() {
    botfirst3 = engine::Random().Range(kLowestBotDigits, kBotDigitsLimit);
    botLast3 = engine::Random().Range(kLowestBotDigits, kBotDigitsLimit);
    botMobileNumber = fmt::format("{}xxxx{}", botfirst3, botLast3);
}

void GameControl::NoteWoodHit() {
    woodHitted = true;
    woodHitEnd_.Stop();
    woodHitEnd_ = After(kWoodHitSeconds, [this] { woodHitted = false; });
}

}  // namespace KunaiThrow

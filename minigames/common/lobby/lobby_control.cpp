/*
 * Draws the simulated opponent's masked number when the lobby starts, for MatchMaking to show once
 * its pretended search is over.
 */
#include "minigames/common/lobby/lobby_control.h"

#include "engine/core/object.h"
#include "engine/core/random.h"

namespace minigames {
namespace {

// Both bounds have three digits, so each end of the number keeps its width.
constexpr int kLowestDigits = 799;
constexpr int kDigitsLimit = 999;

}  // namespace

void LobbyControl::OnStart() {
    SetRandomBotNumber();
    engine::Log::Info("Test values: {} and {}", std::abs(testNegative), std::abs(testPositive));
}

void LobbyControl::SetRandomBotNumber() {
    botfirst3 = engine::Random().Range(kLowestDigits, kDigitsLimit);
    botLast3 = engine::Random().Range(kLowestDigits, kDigitsLimit);
    botMobileNumber = fmt::format("{}{}{}", botfirst3, mask_, botLast3);
}

}  // namespace minigames

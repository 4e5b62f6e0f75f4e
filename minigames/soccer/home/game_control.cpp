/*
 * Keeps one set of game values alive across scenes and makes up the opponent's number.
 */
#include "minigames/soccer/home/game_control.h"

#include "engine/core/random.h"

namespace SoccerStrike {

void GameControl::OnCreate() {
    // The first instance wins, so loading its scene again does not lose values such as
    // tutorialFinish.
    if (instance) return GetObject().Destroy();
    instance = this;
    GetObject().KeepAcrossScenes();
}

void GameControl::OnStart() {
    SetRandomBotNumber();
    engine::Log::Info("{}", std::abs(testNegative));
    engine::Log::Info("{}", std::abs(testPositive));
}

void GameControl::SetRandomBotNumber() {
    botfirst3 = engine::Random().Range(799, 999);
    botLast3 = engine::Random().Range(799, 999);
    botMobileNumber = fmt::format("{}XXXX{}", botfirst3, botLast3);
}

}  // namespace SoccerStrike

/*
 * Drives a bot from the keyboard and shows both totals. Key presses go to the simulator's
 * botBehaviour, and its score event comes back through BotScoreUpdate.
 */
#include "sdk/devtools/sore_simulatin_testing.h"

#include "engine/core/random.h"
#include "engine/input/input.h"

namespace KUVSDK {

void SoreSimulatinTesting::OnStart() {
    simulator = KUVScoreSimulator::Create();
    simulator->botBehaviour->OnBotScoreChanged.Listen(*this, &SoreSimulatinTesting::BotScoreUpdate);
}

void SoreSimulatinTesting::OnFrame() {
    using engine::Key;
    using engine::Input::KeyReleased;
    // One branch runs per frame: A goes before the others, and W beats F when both are released
    // together.
    if (KeyReleased(Key::A)) {
        playerTotal_ += engine::Random().Pick(botData->Scores);
        playerScoreText->SetNumber(playerTotal_);
        simulator->botBehaviour->OnScoreChanged(playerTotal_);
    } else if (KeyReleased(Key::W) || KeyReleased(Key::F)) {
        BeginAgain(KeyReleased(Key::W));
    } else if (KeyReleased(Key::S)) {
        simulator->botBehaviour->StopSimulator();
    }
}

void SoreSimulatinTesting::BeginAgain(bool botWin) {
    playerTotal_ = botTotal_ = 0;
    playerScoreText->SetNumber(0);
    botScoreText->SetNumber(0);
    simulator->botBehaviour->Init(botWin, botData);
}

// The event brings points to add, not a total: 10 and then 20 show 30. The bot, in contrast, is
// told the player's total.
void SoreSimulatinTesting::BotScoreUpdate(int score) {
    botTotal_ += score;
    botScoreText->SetNumber(botTotal_);
}

}  // namespace KUVSDK

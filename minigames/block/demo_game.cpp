/*
 * Joins the block game to its match. The start of the match reveals the stage, starts the timer
 * and opens the play window, and its end stops the timer and tells the board. SubmitResult goes
 * the other way and ends the match from the game's side.
 */
#include "minigames/block/demo_game.h"

#include "engine/core/parse_number.h"
#include "minigames/block/board/game_play.h"
#include "minigames/block/board/timer.h"
#include "minigames/block/shell/audio_manager.h"
#include "minigames/block/shell/stack_manager.h"
#include "minigames/common/match_hud.h"
#include "sdk/session/kuv_manager.h"

namespace BlockBuilder {

void DemoGame::OnCreate() {
    Instance = this;
    // The stage stays unseen and takes no taps until the match has started.
    stage->alpha = 0;
    stage->takesTaps = false;
    match->Started.Listen(*this, &DemoGame::OnGameStart);
    match->Ended.Listen(*this, &DemoGame::OnMatchEnded);
}

void DemoGame::OnStart() {
    if (const auto manager = KUVSDK::KUVManager::Instance)
        manager->OnGameReset.Listen(*this, &DemoGame::ResetGame);
}

void DemoGame::OnGameStart() {
    AudioManager::Instance()->initAudioStatus(match->IsSoundOn());
    stage->alpha = 1;
    stage->takesTaps = true;
    timer->OnGameStarted();
    StackManager::Instance()->LoadGamePlayFromModeSelection();
}

void DemoGame::OnMatchEnded() {
    // The timer is stopped first, so it cannot run out after the board has been told.
    timer->Finish();
    if (const engine::Ref<GamePlay> play = GamePlay::Current()) play->OnGameOver();
}

void DemoGame::SubmitResult(int total) {
    // A total that differs from the known score is reported before the match is ended.
    if (total != Score()) ReportScore(total);
    match->End();
}

void DemoGame::ResetGame() {
    score = 0;
    const minigames::MatchHud& hud = *match->hud;
    hud.local.score->SetText("");
    hud.opponent.name->SetText("");
    hud.opponent.score->SetText("");
    hud.opponent.avatar->SetPicture(defaultAvatar);
}

void DemoGame::UpdateScore() {
    ReadTestScore();
    ReportScore(score);
}

void DemoGame::EndGame() {
    ReadTestScore();
    SubmitResult(score);
}

void DemoGame::ReadTestScore() {
    const std::string text = ifScore->Text();
    // A typed "250" becomes the score. Text that is no number is replaced by the present score, so
    // the field and the score agree afterwards.
    if (const std::optional<int> typed = engine::ParseNumber<int>(text)) {
        score = *typed;
    } else {
        ifScore->SetText(std::to_string(score));
    }
}

}  // namespace BlockBuilder

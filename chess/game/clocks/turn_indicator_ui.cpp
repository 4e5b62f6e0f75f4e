/*
 * Names the side to move when a turn starts and takes the notice away after a timeout. The
 * manager's event sets the text and a deadline, and OnFrame compares the clock with that deadline.
 */
#include "chess/game/clocks/turn_indicator_ui.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace ChessEngine::Game {

void TurnIndicatorUI::EnableTurnIndicator() {
    turnIndicatorObject->SetActive(true);
    // A turn that starts while the notice is up moves the deadline: with a timeout of 2, turns at
    // 10 and 11 hide it at 13.
    TurnIndicatorDisableTime = engine::Time::Now() + turnIndicatorTimeout;
}

void TurnIndicatorUI::DisableTurnIndicator() {
    turnIndicatorObject->SetActive(false);
    TurnIndicatorDisableTime.reset();
}

void TurnIndicatorUI::OnTurnStarted(ChessColor turn) {
    turnText->SetText(fmt::format("{}'s Turn", ToString(turn)));
    EnableTurnIndicator();
}

void TurnIndicatorUI::OnCreate() {
    if (!GameManager) GameManager = engine::Scene::Find<ChessGameManager>();
    if (!GameManager)
        Log::Error("TurnIndicatorUI component was unable to find a ChessGameManager component in the scene!");
}

void TurnIndicatorUI::OnEnable() {
    if (GameManager) GameManager->TurnStarted.Listen(*this, &TurnIndicatorUI::OnTurnStarted);
}

void TurnIndicatorUI::OnDisable() {
    if (GameManager) GameManager->TurnStarted.Remove(*this);
}

void TurnIndicatorUI::OnFrame() {
    if (TurnIndicatorDisableTime && engine::Time::Now() >= *TurnIndicatorDisableTime) DisableTurnIndicator();
}

}  // namespace ChessEngine::Game

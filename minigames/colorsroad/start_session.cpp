/*
 * Ties the run to the match, with isGameStarted marking a run still to be ended.
 */
#include "minigames/colorsroad/start_session.h"

#include <utility>

#include "minigames/colorsroad/singletons.h"

namespace ColorsRoad {

void StartSession::OnStart() {
    match->Started.Listen(*this, &StartSession::StartGame);
    match->Ended.Listen(*this, [this] {
        if (std::exchange(isGameStarted, false)) Singletons::instance->EndGame();
    });
}

void StartSession::StartGame() {
    match->StartClock(gameDurationInSec);
    Singletons::instance->StartGame();
    isGameStarted = true;
}

void StartSession::OnEndGame() {
    // Cleared before the match ends, so the listener above doesn't end the run as well.
    isGameStarted = false;
    match->End();
}

}  // namespace ColorsRoad

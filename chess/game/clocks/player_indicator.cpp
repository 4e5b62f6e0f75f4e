/*
 * Puts a person or computer sprite in each colour's image when a turn starts, and hides both
 * images before a reset. OnCreate looks for the manager on its own object first, then in the
 * scene, and subscribes only if it finds one, so Show can rely on it.
 */
#include "chess/game/clocks/player_indicator.h"

#include "engine/core/scene.h"

namespace ChessEngine::Game {

void PlayerIndicator::OnTurnStarted(ChessColor /*turn*/) {
    Show(whiteImage, ChessColor::White);
    Show(blackImage, ChessColor::Black);
}

void PlayerIndicator::OnPreGameReset() {
    if (whiteImage) whiteImage->SetVisible(false);
    if (blackImage) blackImage->SetVisible(false);
}

void PlayerIndicator::OnCreate() {
    if (!chessGameManager) chessGameManager = GetObject().Get<ChessGameManager>();
    if (!chessGameManager) chessGameManager = engine::Scene::Find<ChessGameManager>();
    if (!chessGameManager)
        return Log::Warning("No ChessGameManager found to drive NetworkPlayerIndicator component!");
    chessGameManager->TurnStarted.Listen(*this, &PlayerIndicator::OnTurnStarted);
    chessGameManager->PreGameReset.Listen(*this, &PlayerIndicator::OnPreGameReset);
}

void PlayerIndicator::Show(Ref<engine::Image> image, ChessColor color) const {
    if (!image) return;
    image->sprite = chessGameManager->IsPlayedByComputer(color) ? aiSprite : humanSprite;
    // A sprite that is not set hides the image instead of leaving an empty one on show.
    image->SetVisible(static_cast<bool>(image->sprite));
}

}  // namespace ChessEngine::Game

/*
 * Writes the chosen clock rule and bet row into the shared session. Row changes go through
 * ChooseRow, which moves the index, the session's bet and both labels together, and a new game
 * type or clock rule starts again at row 0.
 */
#include "chess/app/screens/bet_screen.h"

#include <algorithm>

#include "chess/app/session/game_data.h"
#include "chess/app/session/qo_token_manager.h"
#include "chess/app/session/sounds.h"

namespace ReDuzur {

void BetScreen::OnSelectGameMode(GameMode mode) {
    PlayClick();
    if (mode == GameMode::None) return;
    Session().gameMode = mode;
    ResetBetAmountOnUI();
}

void BetScreen::BeginSetUp(GameType type) {
    GameData& data = Session();
    data.gameType = type;
    data.gameMode = GameMode::Blitz;
    data.ChessManagerType = ChessManagerType::Multiplayer;
    ResetBetAmountOnUI();
}

void BetScreen::CheckCanJoin(std::function<void()> onAllowed) {
    const GameData& data = Session();
    QoTokenManager::Instance()->CanJoinReq(data.userID, data.accessToken, data.betIndex, std::move(onAllowed),
                                           [this] { GenericPopupUI::Open(insufficientCoinsData); });
}

void BetScreen::OnButton(const std::string& name) {
    if (name == "IncrementBet-Button") ChooseRow(betAmountIndex + 1);
    if (name == "DecrementBet-Button") ChooseRow(betAmountIndex - 1);
}

void BetScreen::ChooseRow(int position) {
    GameData& data = Session();
    // Clamping lets the buttons step without checking: with five rows, 4 + 1 stays 4 and 0 - 1
    // stays 0. The table must hold at least one row.
    betAmountIndex = std::clamp(position, 0, static_cast<int>(data.chessMatchData.size()) - 1);
    data.SetBetAmount(betAmountIndex);
    betAmountText->SetNumber(data.betAmount);
    prizeText->SetNumber(data.chessMatchData[betAmountIndex].winningAmount);
}

}  // namespace ReDuzur

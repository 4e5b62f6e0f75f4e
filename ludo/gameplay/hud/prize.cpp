#include "ludo/gameplay/hud/prize.h"

#include "ludo/session/coin_manager.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::gameplay {

namespace {

/// A place that a game with an entry fee pays: the first, and in a game of three or four also the second.
bool IsPaidPlace(int place) {
    using utilityScripts::MyGameType;
    const game::GameManager& session = *game::GameManager::Instance();
    const MyGameType type = session.gameTypeData.gameType;
    const bool hadFee = type == MyGameType::PlayOnline || type == MyGameType::PlayWithFriends;
    const int paidPlaces = static_cast<int>(session.gameTypeData.playerCount) > 2 ? 2 : 1;
    return !session.IsTournament() && hadFee && place >= 1 && place <= paidPlaces;
}

}  // namespace

std::string OrdinalOf(int place) {
    switch (place) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return fmt::format("{}th", place);
    }
}

Reward RewardOf(int place) {
    Reward reward{.isCelebrated = place == 1 || IsPaidPlace(place)};
    if (!IsPaidPlace(place)) return reward;
    // The winner takes the prize of the fee row, and a second place that is paid has its fee back.
    const game::GameManager& session = *game::GameManager::Instance();
    const game::GameMatchData* row = session.gameTypeData.FindFeeRow(session.betIndex);
    if (place == 1 && row) reward.coins = row->winningAmount;
    if (place == 2) reward.coins = session.betAmount;
    return reward;
}

void ClaimPrize(int place) {
    const game::GameManager& session = *game::GameManager::Instance();
    CoinManager& wallet = *CoinManager::Instance();
    if (session.IsTournament()) {
        wallet.OnFinishTournament(session.userID, session.accessToken, session.tournamentContestId, place,
                                  session.isGuest, {}, {});
        return;
    }
    if (!IsPaidPlace(place)) return;
    wallet.AddCoinsReq(session.userID, session.accessToken, session.betIndex, place,
                       static_cast<int>(session.gameTypeData.playerCount), {}, {});
}

}  // namespace qo::ludo::gameplay

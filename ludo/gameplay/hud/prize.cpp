#include "ludo/gameplay/hud/prize.h"

#include "ludo/session/coin_manager.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::gameplay {

std::string OrdinalOf(int place) {
    switch (place) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return fmt::format("{}th", place);
    }
}

void ClaimPrize(int place) {
    using utilityScripts::MyGameType;
    const game::GameManager& session = *game::GameManager::Instance();
    CoinManager& wallet = *CoinManager::Instance();
    if (session.IsTournament()) {
        wallet.OnFinishTournament(session.userID, session.accessToken, session.tournamentContestId, place,
                                  session.isGuest, {}, {});
        return;
    }

    const MyGameType type = session.gameTypeData.gameType;
    const bool hadFee = type == MyGameType::PlayOnline || type == MyGameType::PlayWithFriends;
    const int playerCount = static_cast<int>(session.gameTypeData.playerCount);
    const int paidPlaces = playerCount > 2 ? 2 : 1;
    if (!hadFee || place < 1 || place > paidPlaces) return;
    wallet.AddCoinsReq(session.userID, session.accessToken, session.betIndex, place, playerCount, {}, {});
}

}  // namespace qo::ludo::gameplay

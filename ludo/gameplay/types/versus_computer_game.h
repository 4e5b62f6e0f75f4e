#pragma once

#include "ludo/gameplay/types/offline_game_type.h"

namespace qo::ludo::gameplay {

/// One person against computer seats. It keeps that person's statistics and XP.
class VersusComputerGame : public OfflineGameType {
public:
    void SendPlayerReadyEvent() override;
    void OnPawnKilled(int playerId, int opponentPlayerId, Byte opponentPawnIndex) override;

protected:
    void OnGameCompleted(const std::vector<int>& rankedPlayersList) override;
};

}  // namespace qo::ludo::gameplay

#pragma once

#include "sdk/data/kuv_player.h"

namespace KUVSDK {

/// One player's standing. A live score has only `Score` and the player's `ID`; a result has everything.
struct KUVScore {
    int WinningAmount = 0;
    int Rank = 0;
    int Score = 0;
    bool IsTie = false;
    KUVPlayer Player;
};

}  // namespace KUVSDK

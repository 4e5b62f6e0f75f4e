#pragma once

#include <string>

namespace KUVSDK {

/// A player's three balances on the platform.
struct KUVWallet {
    std::string PlayerId;
    int Deposit = 0;
    int Bonus = 0;
    int Winning = 0;
};

}  // namespace KUVSDK

#pragma once

#include "engine/core/event.h"

namespace KunaiThrow {

/// The stored balance of rubies.
class CurrencyController {
public:
    static constexpr int kStartingBalance = 10;

    static inline engine::Event<> onBalanceChanged;
    static inline engine::Event<int> onBallanceIncreased;

    static int GetBalance();
    static void CreditBalance(int amount);
    /// False, with nothing taken, when the balance is too small.
    static bool DebitBalance(int amount);

private:
    static void SetBalance(int balance);
};

}  // namespace KunaiThrow

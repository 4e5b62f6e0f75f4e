#pragma once

#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "minigames/block/singleton.h"

namespace BlockBuilder {

/// The puzzle's own coins, which are kept on the device and have nothing to do with the wallet.
class CurrencyManager : public Singleton<CurrencyManager> {
public:
    static inline engine::Event<int> OnCoinBalanceUpdated;

    int InitialCoinBalance = 100;

    int GetCoinBalance() const { return coinBalance; }
    void AddCoinBalance(int coins);
    /// False, with nothing taken, when there are too few.
    bool deductBalance(int coins);

private:
    void OnRegistered() override;

    int coinBalance = 0;
};

/// Counts its text up or down to the balance.
class CoinBalance : public engine::Component {
public:
    engine::Ref<engine::Label> txtCoinBalance;

private:
    void OnEnable() override;
    void OnDisable() override { CurrencyManager::OnCoinBalanceUpdated.Remove(*this); }
    void Show(int balance);
    engine::Routine CountTo(int target);
};

}  // namespace BlockBuilder

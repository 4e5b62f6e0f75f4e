#include "minigames/knife/support/currency_controller.h"

#include "engine/device/settings.h"
#include "minigames/knife/stored_keys.h"

namespace KunaiThrow {

int CurrencyController::GetBalance() {
    return engine::Settings::GetInt(keys::kRubies, kStartingBalance);
}

void CurrencyController::CreditBalance(int amount) {
    SetBalance(GetBalance() + amount);
    onBallanceIncreased.Raise(amount);
}

bool CurrencyController::DebitBalance(int amount) {
    if (GetBalance() < amount) return false;
    SetBalance(GetBalance() - amount);
    return true;
}

void CurrencyController::SetBalance(int balance) {
    engine::Settings::SetInt(keys::kRubies, balance);
    engine::Settings::Save();
    onBalanceChanged.Raise();
}

}  // namespace KunaiThrow

/*
 * Keeps the latest balances it was given and copies them to the labels.
 */
#pragma once

#include "engine/ui/label.h"
#include "sdk/data/kuv_wallet.h"
#include "sdk/ui/kuv_ui_page.h"

namespace KUVSDK {

/// The developer's view of a test account's balances.
class KUVWalletUI : public KUVUIPage {
public:
    engine::Ref<engine::Label> depositText;
    engine::Ref<engine::Label> bonusText;
    engine::Ref<engine::Label> winningText;
    KUVWallet wallet;

    // An active panel under an inactive parent does not count as open, nor does a missing one.
    bool IsOpen() const { return UIPanel && UIPanel->IsActiveInHierarchy(); }
    void SetData(KUVWallet balances) {
        wallet = std::move(balances);
        // Read from wallet, since balances has been moved from.
        depositText->SetNumber(wallet.Deposit);
        bonusText->SetNumber(wallet.Bonus);
        winningText->SetNumber(wallet.Winning);
    }
};

}  // namespace KUVSDK

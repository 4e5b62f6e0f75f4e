#pragma once

#include "chess/app/screens/online_screen.h"
#include "chess/app/session/game_kinds.h"

namespace ReDuzur {

/// Base of the two screens on which a clock rule and a row of the bet table are chosen.
class BetScreen : public OnlineScreen {
public:
    Ref<engine::Label> betAmountText;
    Ref<engine::Label> prizeText;
    GenericPopupData insufficientCoinsData;
    /// The position in the bet table.
    int betAmountIndex = 0;

    /// Also goes back to the first row.
    void OnSelectGameMode(GameMode mode);
    void ResetBetAmountOnUI() { ChooseRow(0); }

protected:
    /// Starts the session on Blitz and the first row of a game of that type.
    void BeginSetUp(GameType type);
    /// Asks the wallet, and calls `onAllowed` or says that coins are lacking.
    void CheckCanJoin(std::function<void()> onAllowed);
    void OnButton(const std::string& name) override;

private:
    void ChooseRow(int position);
};

}  // namespace ReDuzur

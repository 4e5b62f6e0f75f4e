#include "sdk/devtools/battle_element.h"

#include "framework/look/buttons.h"

namespace KUVSDK {

void BattleElement::SetBattleData(std::string name, std::string fee, std::string depositShare,
                                  std::string bonusShare, std::string prizes, std::string type, int index) {
    battleName->SetText(std::move(name));
    joinngFee->SetText(std::move(fee));
    deposit->SetText(std::move(depositShare));
    bonus->SetText(std::move(bonusShare));
    prize->SetText(std::move(prizes));
    battleType->SetText(std::move(type));
    Index = index;
    engine::OnClick(batleButton->GetObject(), *this, [this] { OnButtonClicked(Index); });
}

void BattleElement::SetGameData(std::string gameName, std::string gameId) {
    battleName->SetText(std::move(gameName));
    battleType->SetText(std::move(gameId));
    details->SetActive(false);
    look::CaptionOf(batleButton->GetObject())->SetText("Select");
    engine::OnClick(batleButton->GetObject(), *this,
                    [this] { OnGameClicked(battleName->Text(), battleType->Text()); });
}

}  // namespace KUVSDK

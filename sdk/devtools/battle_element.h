#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace KUVSDK {

/// One row of the host simulator's list: a game, a battle or a tournament.
class BattleElement : public engine::Component {
public:
    engine::Ref<engine::Label> battleName, battleType, joinngFee, deposit, bonus, prize;
    engine::Ref<engine::Button> batleButton;
    /// No row has one yet.
    engine::Ref<engine::Button> leaderbooardButton;
    /// Hidden for a game, which has no fee or prize.
    engine::Ref<engine::Object> details;
    int Index = 0;

    std::function<void(int)> OnButtonClicked;
    /// With the game's name and id.
    std::function<void(const std::string&, const std::string&)> OnGameClicked;

    void SetBattleData(std::string name, std::string fee, std::string depositShare, std::string bonusShare,
                       std::string prizes, std::string type, int index);
    void SetGameData(std::string gameName, std::string gameId);
};

}  // namespace KUVSDK

#pragma once

#include <map>

#include "engine/core/clock.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "sdk/host/kuv_game_config.h"

namespace KUVSDK {

class ArenaManager;

/// The form of the game-server login. It fills itself from the manager's configuration when it opens.
class LoginPanel : public engine::Component {
public:
    engine::Ref<engine::InputField> UserId, MobileNo, Name, Avatar, AppVersion, GameVersion;
    engine::Ref<engine::Toggle> IsInDebugMode;

    void Fill();

private:
    void OnEnable() override { Fill(); }
};

/// Sends single requests to the game server by hand, and shows its log.
class ArNTesting : public engine::Component {
public:
    struct SearchPanel {
        engine::Ref<engine::InputField> gameName, tournamentId, battleId, playerSkill, entryFee, totalPlayers;
        engine::Ref<engine::Dropdown> BattleType;
    };

    engine::Ref<ArenaManager> arenaManager;
    engine::Ref<engine::InputField> userField, passwordField, tokenField;
    engine::Ref<engine::Dropdown> requestList;
    /// The form of each request, by its name.
    std::map<std::string, engine::Ref<engine::Object>> panels;
    engine::Ref<LoginPanel> loginPanel;
    SearchPanel searchPanel;
    engine::Ref<engine::InputField> scoreField, finalScoreField, reasonField;
    engine::Ref<engine::Label> statusText, lobbyTimerText, ArNLog;

    void Login();
    void User1();
    /// Sends whichever request is chosen.
    void Request();
    void LoginRequest();
    void FindBattle();
    void UpdateScore();
    void GameFinish();

private:
    void OnStart() override;

    const std::string& ChosenRequest() const;
    void ShowChosenPanel();
    void ShowStatus(int status);
    void AppendToLog(const std::string& line);
    void Install(const std::string& authToken, UserProfile profile);

    KUVGameConfig config_;
    engine::UtcTime startTime_;
};

}  // namespace KUVSDK

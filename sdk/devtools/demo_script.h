#pragma once

#include "engine/core/template.h"
#include "engine/net/http.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "sdk/devtools/console_records.h"
#include "sdk/host/kuv_game_config.h"
#include "sdk/host/kuv_sdk_setting.h"

namespace KUVSDK {

class BattleElement;

/// Stands in for the host application: logs a test account in, lists the console's games and contests, and
/// hands the chosen one to the bridge as a host would.
class DemoScript : public engine::Component {
public:
    static constexpr const char* APIWallet = "/api/wallet/coins/";

    std::string GameId;
    engine::Ref<engine::InputField> userField, passwordField;
    engine::Ref<engine::Dropdown> battleTypeList;
    engine::Ref<engine::Label> gameNameText, gameIdText, errorText;
    engine::Ref<engine::Object> loadingPanel;
    /// Grows with its rows.
    engine::Ref<engine::Object> listContainer;
    /// Builds an object with a BattleElement.
    engine::Template rowTemplate;

    void User1() { UseAccount(1); }
    void User2() { UseAccount(2); }
    void Login();
    void GetGames();
    void GetBattles();
    void GetTournaments();
    void GetWalletInfo();
    void ShowWallet(const std::string& playerId, const std::string& accessToken);

    void OnGameSelected(const std::string& gameName, const std::string& gameId);
    void OnBattleElementClicked(int index);
    void OnTournamnetSelected(int i);
    /// For a console that wants an attempt validated before a battle is entered.
    void OnValidateAttemptsSuccess(const std::string& reply, int index);
    void OnValidateAttemptsFailed() { errorText->SetText("Validate Attempts failed"); }

private:
    void OnStart() override;

    void UseAccount(int number);
    void RequestList(const std::string& path, const engine::HttpFields& form,
                     std::function<void(const std::string&)> show);
    BattleElement& AddRow();
    void ShowContests(const std::string& typeKey, void (DemoScript::*onClick)(int));
    void CopyBattleData(int index);
    void CopyTournamentData(int index);
    void CopyContest(const JsonView& entry, const std::string& typeKey);
    void Launch();

    KUVGameConfig config_;
    KUVSDKSetting setting_;
    /// Those on show.
    std::vector<JsonView> entries_;
};

}  // namespace KUVSDK

#include "sdk/devtools/demo_script.h"

#include "engine/core/scene.h"
#include "framework/web/authorized_request.h"
#include "framework/web/web.h"
#include "sdk/data/text.h"
#include "sdk/devtools/account_api.h"
#include "sdk/devtools/battle_element.h"
#include "sdk/devtools/test_setup.h"
#include "sdk/host/current_config.h"
#include "sdk/host/kuv_native_interface.h"
#include "sdk/session/web_call.h"
#include "sdk/ui/kuv_wallet_ui.h"

namespace KUVSDK {

namespace Log = engine::Log;

void DemoScript::OnStart() {
    config_ = {.Language = CurrentConfig().Language, .GameSoundOn = CurrentConfig().GameSoundOn};
    User1();
    gameIdText->SetText(GameId);
    setting_ = KUVSDKSetting::Load();
}

void DemoScript::UseAccount(int number) {
    userField->SetText(test_setup::AccountEmail(number));
    passwordField->SetText(test_setup::AccountPassword());
}

void DemoScript::Login() {
    errorText->SetText({});
    const auto signIn = [this](const AccountApi::User& user) {
        test_setup::SignIn(
            config_, "Bearer " + user.Token,
            {.id = user.Id, .image = test_setup::DefaultAvatarUrl(), .name = user.Name, .phone = user.Phone},
            battleTypeList->Options().at(battleTypeList->Selected()));
        config_.GameId = Trimmed(gameIdText->Text());
        config_.PrizeTable.assign(2, {});
        errorText->SetText("Logged in as " + user.Name);
    };
    AccountApi::Login(*this, userField->Text(), passwordField->Text(), signIn,
                      [this] { errorText->SetText("Login failed"); });
}

void DemoScript::RequestList(const std::string& path, const engine::HttpFields& form,
                             std::function<void(const std::string&)> show) {
    listContainer->DestroyChildren();
    const auto onReply = [this, show = std::move(show)](const std::string& reply) {
        // Again, because the reply to an earlier request may have come meanwhile.
        listContainer->DestroyChildren();
        entries_ = JsonView::Parse(reply)["data"].Items();
        show(reply);
    };
    WebPost(*this, test_setup::BackendUrl() + path, {}, form, onReply, [this, path] {
        errorText->SetText("Get battle failed");
        Log::Error("The console did not answer {}", path);
    });
}

BattleElement& DemoScript::AddRow() {
    return *engine::Instantiate(rowTemplate, listContainer)->Get<BattleElement>();
}

void DemoScript::GetGames() {
    const engine::HttpFields form{{"language", "en"},
                                  {"filter_field", "gameName"},
                                  {"filter_text", ""},
                                  {"order_field", "id"},
                                  {"order_by", "desc"}};
    RequestList("/api/games", form, [this](const std::string& reply) {
        Log::Info("{}", reply);
        Log::Info("tournamaneList => {}", entries_.size());
        for (const JsonView& game : entries_) {
            BattleElement& row = AddRow();
            row.SetGameData(game["sceneName"].Text(), game["id"].Text());
            row.OnGameClicked = [this](const std::string& name, const std::string& id) {
                OnGameSelected(name, id);
            };
        }
    });
}

void DemoScript::OnGameSelected(const std::string& gameName, const std::string& gameId) {
    if (gameName.empty() || gameId.empty()) return;
    gameNameText->SetText(gameName);
    gameIdText->SetText(gameId);
}

void DemoScript::GetBattles() {
    const engine::HttpFields form{
        {"gameID", gameIdText->Text()}, {"order_field", "id"}, {"order_by", "DESC"}, {"language", "EN"}};
    RequestList("/api/battles", form, [this](const std::string& reply) {
        Log::Info("battleList => {}:: {}", entries_.size(), reply);
        ShowContests("battle_type", &DemoScript::OnBattleElementClicked);
    });
}

void DemoScript::GetTournaments() {
    RequestList("/api/tournaments", {{"gameID", gameIdText->Text()}, {"is_private", "0"}},
                [this](const std::string& reply) {
                    Log::Info("tournament list => {}:: {}", entries_.size(), reply);
                    ShowContests("tournament_type", &DemoScript::OnTournamnetSelected);
                });
}

void DemoScript::ShowContests(const std::string& typeKey, void (DemoScript::*onClick)(int)) {
    for (int index = 0; index < std::ssize(entries_); ++index) {
        const JsonView& entry = entries_[index];
        const JsonView deposit = entry["entryfee_deposit"];
        const JsonView bonus = entry["entryfee_bouns"];
        BattleElement& row = AddRow();
        row.SetBattleData(entry["name"].Text(), std::to_string(std::int64_t{deposit.Int()} + bonus.Int()),
                          deposit.Text(), bonus.Text(), entry["prizes_distribution"].Dump(),
                          entry[typeKey].Text(), index);
        row.OnButtonClicked = [this, onClick](int clicked) { (this->*onClick)(clicked); };
    }
}

void DemoScript::OnBattleElementClicked(int index) {
    CopyBattleData(index);
    loadingPanel->SetActive(true);
    Launch();
}

void DemoScript::OnTournamnetSelected(int i) {
    Log::Info("OnTournamnetSelected ...{}", i);
    CopyTournamentData(i);
    Launch();
}

void DemoScript::OnValidateAttemptsSuccess(const std::string& reply, int index) {
    if (!JsonView::Parse(reply)["status"].Flag()) {
        errorText->SetText("In sufficient balance.");
        return;
    }
    CopyBattleData(index);
    Launch();
}

void DemoScript::Launch() {
    KUVNativeInterface::Instance->SetGameConfig(config_.ToString());
    if (config_.AssetBundleURL.empty() && !engine::Scene::IsLoading()) {
        loadingPanel->SetActive(false);
        errorText->SetText("This build has no scene " + config_.SceneName);
    }
}

void DemoScript::CopyBattleData(int index) {
    CopyContest(entries_.at(index), "battle_type");
    config_.IsTournament = false;
    config_.TournamentStartTime = 0;
    config_.TournamentEndTime = 0;
}

void DemoScript::CopyTournamentData(int index) {
    CopyContest(entries_.at(index), "tournament_type");
    config_.IsTournament = true;
}

void DemoScript::CopyContest(const JsonView& entry, const std::string& typeKey) {
    config_.ContestType = entry[typeKey].Text();
    config_.ContestId = entry["id"].Text();
    config_.DepositEntryFee = entry["entryfee_deposit"].Int();
    config_.BonusEntryFee = entry["entryfee_bouns"].Int();
    config_.EntryFee = config_.DepositEntryFee + config_.BonusEntryFee;
    config_.MaximumPlayer = entry["maximum_players"].Int();
    config_.Landscape = entry["game"]["gameOrientation"].Text() != "Portrait";
    config_.PrizeTable.clear();
    for (const JsonView& prize : entry["prizes_distribution"].Items()) {
        config_.PrizeTable.push_back({prize["rank"].Text(), prize["prize"].Text(), prize["currency"].Text()});
    }

    config_.GameName = config_.SceneName = gameNameText->Text();
    config_.GameId = gameIdText->Text();
    config_.AssetBundleURL = setting_.GetAssetBundleURL(config_.GameName);
    config_.UserURL = config_.DeveloperConsoleURL = test_setup::BackendUrl();
    config_.Host = test_setup::GameServerHost();
    config_.Zone = "KUV";
    config_.MaxPauseDuration = 30;
    config_.PlayerSkill = 5;
    config_.MaximimAttempt = 2;
    config_.ConnectionRetryTimeout = 30;
    config_.IsInDebugMode = false;
    config_.EnableLog = true;
}

void DemoScript::GetWalletInfo() {
    const auto page = engine::Scene::Find<KUVWalletUI>();
    if (page->IsOpen()) {
        page->Hide(false);
    } else {
        ShowWallet(config_.Profile.id, config_.AuthToken);
    }
}

void DemoScript::ShowWallet(const std::string& playerId, const std::string& accessToken) {
    framework::AuthorizedGet(*this, test_setup::BackendUrl() + APIWallet + engine::Http::Escape(playerId),
                             accessToken)
        .SetDebug(true)
        .SetOnSuccessDelegate([playerId](Web&, const Web::Response& response) {
            const JsonView reply = JsonView::Parse(response.GetText());
            if (!reply["status"].Flag()) return;
            const JsonView details = reply["data"]["details"];
            const auto page = engine::Scene::Find<KUVWalletUI>();
            page->SetData(
                {playerId, details["deposit"].Int(), details["bonus"].Int(), details["winning"].Int()});
            page->Show();
        })
        .Connect();
}

}  // namespace KUVSDK

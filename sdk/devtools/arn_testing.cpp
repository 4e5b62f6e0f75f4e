#include "sdk/devtools/arn_testing.h"

#include "engine/core/time.h"
#include "sdk/data/text.h"
#include "sdk/devtools/account_api.h"
#include "sdk/devtools/test_setup.h"
#include "sdk/host/kuv_constants.h"
#include "sdk/server/arena_manager.h"
#include "sdk/session/kuv_manager.h"

namespace KUVSDK {
namespace {

/// Of the log text, which would otherwise take ever longer to lay out.
constexpr size_t kLongestLogBytes = 6000;

bool ManagerHasConfig() {
    return KUVManager::Instance && !KUVManager::Instance->gameConfig.AuthToken.empty();
}

}  // namespace

void LoginPanel::Fill() {
    if (!ManagerHasConfig()) return;
    const KUVGameConfig& config = KUVManager::Instance->gameConfig;
    UserId->SetText(config.Profile.id);
    Name->SetText(config.Profile.name);
    MobileNo->SetText(config.Profile.phone);
    Avatar->SetText(config.Profile.image);
    AppVersion->SetText(config.AppVersionCode);
    GameVersion->SetText(config.AppVersionCode);
}

void ArNTesting::OnStart() {
    userField->SetText(test_setup::AccountEmail(1));
    passwordField->SetText(test_setup::AccountPassword());
    requestList->Changed.Listen(*this, [this](int) { ShowChosenPanel(); });
    ShowChosenPanel();

    arenaManager->OnConnectionStatusChange.Listen(*this, &ArNTesting::ShowStatus);
    arenaManager->OnARNLog.Listen(*this, &ArNTesting::AppendToLog);
    arenaManager->StartGame.Listen(*this, [this](bool) { startTime_ = engine::Time::UtcNow(); });
    arenaManager->OnLobbyTimerChanged.Listen(*this,
                                             [this](int seconds) { lobbyTimerText->SetNumber(seconds); });
    statusText->SetText("UnKnown");
}

const std::string& ArNTesting::ChosenRequest() const {
    return requestList->Options().at(requestList->Selected());
}

void ArNTesting::ShowChosenPanel() {
    for (const auto& [request, panel] : panels) panel->SetActive(request == ChosenRequest());
}

void ArNTesting::ShowStatus(int status) {
    if (status == ArenaManager::kConnected) {
        statusText->SetText("Connected");
    } else {
        statusText->SetText(status == ArenaManager::kDisconnected ? "Disconnected" : "UnKnown");
    }
}

void ArNTesting::AppendToLog(const std::string& line) {
    std::string text = ArNLog->Text() + line + "\n";
    if (text.size() > kLongestLogBytes) text.erase(0, text.find('\n', text.size() - kLongestLogBytes) + 1);
    ArNLog->SetText(std::move(text));
    engine::Box& box = ArNLog->GetBox();
    box.SetSize({box.Size().x, ArNLog->PreferredSize(box.Size().x).y});
}

void ArNTesting::Install(const std::string& authToken, UserProfile profile) {
    test_setup::SignIn(config_, authToken, std::move(profile),
                       std::string(KUVConstants::BattleTypeAsyncBattle));
    KUVManager::Instance->gameConfig = config_;
    tokenField->SetText(authToken);
    loginPanel->Fill();
}

void ArNTesting::Login() {
    AccountApi::Login(*this, userField->Text(), passwordField->Text(), [this](const AccountApi::User& user) {
        Install("Bearer " + user.Token, {.id = user.Id, .name = user.Name, .phone = user.Phone});
    });
}

void ArNTesting::User1() {
    const TestingUserProfile user = test_setup::FirstUser();
    Install(user.AuthToken, user.Profile);
}

void ArNTesting::Request() {
    const std::string& request = ChosenRequest();
    if (request == ArenaManager::CMDLogin) LoginRequest();
    if (request == ArenaManager::CMDFindBattle) FindBattle();
    if (request == ArenaManager::CMDUpdateScore) UpdateScore();
    if (request == ArenaManager::CMDGameFinished) GameFinish();
}

void ArNTesting::LoginRequest() {
    const LoginPanel& form = *loginPanel;
    test_setup::SignIn(config_, tokenField->Text(),
                       {.id = form.UserId->Text(), .name = form.Name->Text(), .phone = form.MobileNo->Text()},
                       std::string(KUVConstants::BattleTypeAsyncBattle));
    if (ManagerHasConfig()) {
        config_.Profile.image = form.Avatar->Text();
        config_.AppVersionCode = form.AppVersion->Text();
        config_.IsInDebugMode = form.IsInDebugMode->IsOn();
    }
    engine::Log::HideSecret(config_.AuthToken);
    KUVManager::Instance->gameConfig = config_;
    if (arenaManager) arenaManager->Connect();
}

void ArNTesting::FindBattle() {
    config_.GameName = searchPanel.gameName->Text();
    config_.ContestId = searchPanel.battleId->Text();
    config_.PlayerSkill = ParseInt(searchPanel.playerSkill->Text());
    config_.EntryFee = ParseInt(searchPanel.entryFee->Text());
    config_.ContestType = searchPanel.BattleType->Options().at(searchPanel.BattleType->Selected());
    if (!arenaManager) return;
    arenaManager->gameConfig = KUVManager::Instance->gameConfig = config_;
    arenaManager->FindBattle();
}

void ArNTesting::UpdateScore() {
    const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(engine::Time::UtcNow() - startTime_);
    if (arenaManager) arenaManager->SubmitScore(ParseInt(scoreField->Text()), elapsed.count());
}

void ArNTesting::GameFinish() {
    if (arenaManager) arenaManager->GameFinished(ParseInt(finalScoreField->Text()), reasonField->Text());
}

}  // namespace KUVSDK

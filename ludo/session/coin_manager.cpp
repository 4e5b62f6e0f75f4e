#include "ludo/session/coin_manager.h"

#include "engine/device/settings.h"
#include "engine/net/http.h"
#include "framework/web/authorized_request.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/service_replies.h"

namespace qo::ludo {
namespace {

using game::GameManager;
namespace ServiceReplies = game::ServiceReplies;

constexpr char kCoinsKey[] = "CoinsData";
constexpr char kLivesKey[] = "livesData";
constexpr float kResetBalance = 500;

int RegisteredFlag(bool isGuest) {
    return isGuest ? 0 : 1;
}

std::function<void(bool)> EitherOf(CoinManager::Callback onSuccess, CoinManager::Callback onFail) {
    return [onSuccess, onFail](bool accepted) {
        if (const CoinManager::Callback& callback = accepted ? onSuccess : onFail) callback();
    };
}

}  // namespace

void CoinManager::OnCreate() {
    AutoSingletonManager::OnCreate();
    GetObject().KeepAcrossScenes();
    _lives = GetLivesData();
}

void CoinManager::DeductCoinsReq(int userId, const std::string& acessToken, int tableId, Callback onSuccess,
                                 Callback OnFail) {
    const std::string url = fmt::format("{}/api/ludo-fees/deduct-coins/{}/{}",
                                        GameManager::Instance()->developerConsoleURL, userId, tableId);
    TransferInTurn(url, acessToken, EitherOf(onSuccess, OnFail));
}

void CoinManager::GetCoinsAmountReq(int userId, const std::string& acessToken, bool isGuest,
                                    Callback onSuccess, Callback OnFail) {
    const std::string url = fmt::format("{}/api/wallet/lives/{}?type={}", GameManager::Instance()->userURL,
                                        userId, RegisteredFlag(isGuest));
    RequestBalanceChange(url, acessToken, EitherOf(onSuccess, OnFail));
}

bool CoinManager::AddCoinsReq(int userId, const std::string& acessToken, int /*tableId*/, int rankPos,
                              int playerCount, Callback onSuccess, Callback OnFail) {
    if (HasResult()) return false;
    const bool paysSecondPlace = playerCount == 3 || playerCount == 4;
    const int places = paysSecondPlace ? 2 : 1;
    const int players = paysSecondPlace ? playerCount : 2;
    const std::string url =
        fmt::format("{}/api/ludo-fees/add-coins/{}/{}/{}?disto={}",
                    GameManager::Instance()->developerConsoleURL, userId, places, rankPos, players);
    TransferInTurn(url, acessToken, AwaitResult(onSuccess, OnFail));
    return true;
}

bool CoinManager::OnFinishTournament(int userId, const std::string& acessToken, const std::string& contestId,
                                     int rankPos, bool isGuest, Callback onSuccess, Callback OnFail) {
    if (HasResult()) return false;
    const std::string url =
        fmt::format("{}/api/contests/tournament/{}/{}/{}/{}", GameManager::Instance()->developerConsoleURL,
                    userId, engine::Http::Escape(contestId), rankPos, RegisteredFlag(isGuest));
    const auto done = AwaitResult(onSuccess, OnFail);
    framework::AuthorizedJsonPost(*this, url, acessToken)
        .SetOnSuccessDelegate([done](Web&, const Web::Response& response) {
            done(ServiceReplies::IsAccepted(response.GetText()));
        })
        .SetOnFailureDelegate([done](Web&, const Web::Response& response) {
            engine::Log::Error("res{}", response.GetError());
            done(false);
        })
        .Connect();
    return true;
}

void CoinManager::BeginGame() {
    ++gameSerial_;
    IsAddedWinAmount = false;
    isResultPending_ = false;
}

std::function<void(bool)> CoinManager::AwaitResult(Callback onSuccess, Callback onFail) {
    isResultPending_ = true;
    return [this, serial = gameSerial_, tell = EitherOf(onSuccess, onFail)](bool accepted) {
        if (serial == gameSerial_) {
            isResultPending_ = false;
            IsAddedWinAmount = accepted;
        }
        tell(accepted);
    };
}

void CoinManager::TransferInTurn(const std::string& url, const std::string& token,
                                 std::function<void(bool)> done) {
    transfers_.Add([=, this](const Callback& answered) {
        RequestBalanceChange(url, token, [answered, done](bool accepted) {
            answered();
            done(accepted);
        });
    });
}

void CoinManager::RequestBalanceChange(const std::string& url, const std::string& token,
                                       std::function<void(bool)> done) {
    framework::AuthorizedGet(*this, url, token)
        .SetOnSuccessDelegate([this, done](Web&, const Web::Response& response) {
            if (const std::optional<int> balance = ServiceReplies::Balance(response.GetText())) {
                _coins = static_cast<float>(*balance);
                OnCoinsAmountChanges.Raise(_coins);
            }
            done(ServiceReplies::IsAccepted(response.GetText()));
        })
        .SetOnFailureDelegate([done](Web&, const Web::Response&) { done(false); })
        .Connect();
}

std::string CoinManager::ToText(float amount) {
    return fmt::format("{:.0f}", amount);
}

void CoinManager::SetUpdatedCoins() {
    _coins = kResetBalance;
    SaveData();
}

int CoinManager::GetLivesData() const {
    return engine::Settings::GetInt(kLivesKey);
}

void CoinManager::AddLives(int count) {
    _lives = GetLivesData() + count;
    SaveData();
}

void CoinManager::SaveData() {
    engine::Settings::SetFloat(kCoinsKey, _coins);
    engine::Settings::SetInt(kLivesKey, _lives);
}

}  // namespace qo::ludo

#include "chess/app/session/qo_token_manager.h"

#include "chess/app/session/backend_replies.h"
#include "chess/app/session/game_data.h"
#include "engine/core/time.h"
#include "engine/device/settings.h"
#include "engine/net/http.h"
#include "framework/web/authorized_request.h"

namespace ReDuzur {
namespace {

constexpr double kLongestQuitWaitSeconds = 5;

void Call(const QoTokenManager::Callback& callback) {
    if (callback) callback();
}

int RegisteredFlag(bool isGuest) {
    return isGuest ? 0 : 1;
}

}  // namespace

void QoTokenManager::OnStart() {
    GetObject().KeepAcrossScenes();
    const GameData& data = Session();
    if (!data.gameConfig) return;
    GetCoinsAmountReq(data.userID, data.accessToken, data.isGuest, [this] { UpdatePlayerDetailsUI(); });
}

void QoTokenManager::GetCoinsAmountReq(int userId, const std::string& acessToken, bool isGuest,
                                       Callback onSuccess, Callback OnFail) {
    RequestBalance(
        fmt::format("{}/api/wallet/lives/{}?type={}", Session().userURL, userId, RegisteredFlag(isGuest)),
        acessToken, std::move(onSuccess), std::move(OnFail));
}

void QoTokenManager::DeductCoinsReq(int userId, const std::string& acessToken, int tableId,
                                    Callback onSuccess, Callback OnFail) {
    TransferInTurn(
        fmt::format("{}/api/chess/deduct-coins/{}/{}", Session().developerConsoleURL, userId, tableId),
        acessToken, std::move(onSuccess), std::move(OnFail));
}

void QoTokenManager::AddCoinsReq(int userId, const std::string& acessToken, int /*tableId*/,
                                 Callback onSuccess, Callback OnFail) {
    TransferInTurn(fmt::format("{}/api/chess/add-coins/{}/1/1", Session().developerConsoleURL, userId),
                   acessToken, std::move(onSuccess), std::move(OnFail));
}

void QoTokenManager::DrawCoinsReq(int userId, const std::string& acessToken, int /*tableId*/,
                                  Callback onSuccess, Callback OnFail) {
    TransferInTurn(fmt::format("{}/api/chess/draw/{}/1", Session().developerConsoleURL, userId), acessToken,
                   std::move(onSuccess), std::move(OnFail));
}

void QoTokenManager::TransferInTurn(std::string url, std::string token, Callback onSuccess, Callback onFail) {
    transfers_.Add([=, this](const Callback& answered) {
        const auto answering = [answered](const Callback& callback) {
            return [answered, callback] {
                answered();
                Call(callback);
            };
        };
        RequestBalance(url, token, answering(onSuccess), answering(onFail));
    });
}

void QoTokenManager::RequestBalance(std::string url, const std::string& token, Callback onSuccess,
                                    Callback onFail) {
    framework::AuthorizedGet(*this, std::move(url), token)
        .SetOnSuccessDelegate([this, onSuccess, onFail](Web&, const Web::Response& response) {
            const std::optional<std::int64_t> balance = BackendReplies::Balance(response.GetText());
            if (!balance) return Call(onFail);
            _coins = *balance;
            Call(onSuccess);
        })
        .SetOnFailureDelegate([onFail](Web&, const Web::Response&) { Call(onFail); })
        .Connect();
}

void QoTokenManager::OnFinishTournament(int userId, const std::string& acessToken,
                                        const std::string& contestId, int rankPos, bool isGuest,
                                        Callback onSuccess, Callback OnFail) {
    if (isTournamentCall) return;
    ++reportsInFlight_;
    const std::string url =
        fmt::format("{}/api/contests/tournament/{}/{}/{}/{}", Session().developerConsoleURL, userId,
                    engine::Http::Escape(contestId), rankPos, RegisteredFlag(isGuest));
    framework::AuthorizedJsonPost(*this, url, acessToken)
        .SetOnSuccessDelegate([this, onSuccess, OnFail](Web&, const Web::Response& response) {
            --reportsInFlight_;
            isTournamentCall = true;
            Call(BackendReplies::IsAccepted(response.GetText()) ? onSuccess : OnFail);
        })
        .SetOnFailureDelegate([this, OnFail](Web&, const Web::Response& response) {
            --reportsInFlight_;
            Log::Error("res{}", response.GetError());
            Call(OnFail);
        })
        .Connect();
}

void QoTokenManager::CanJoinReq(int /*userId*/, const std::string& /*accessToken*/, int /*tableId*/,
                                Callback onSuccess, Callback /*OnFail*/) {
    Call(onSuccess);
}

void QoTokenManager::AfterPendingCalls(Callback action) {
    Run(AwaitPendingCalls(std::move(action)));
}

Routine QoTokenManager::AwaitPendingCalls(Callback action) {
    const double deadline = engine::Time::Real() + kLongestQuitWaitSeconds;
    while ((reportsInFlight_ > 0 || !transfers_.IsIdle()) && engine::Time::Real() < deadline)
        co_await engine::NextFrame();
    action();
}

int QoTokenManager::GetLivesData() {
    return engine::Settings::GetInt("livesData");
}

}  // namespace ReDuzur

/*
 * Sends balance requests, fees, payouts and tournament reports through the wallet client and keeps
 * the last stated balance. Balance requests and transfers share Settling for their answers, while
 * tournament reports have a handler and a counter of their own. AfterPendingCalls watches both
 * that counter and the wallet's queue before it lets an action run.
 */
#include "chess/app/session/qo_token_manager.h"

#include "chess/app/session/game_data.h"
#include "engine/core/time.h"
#include "engine/device/settings.h"

namespace ReDuzur {
namespace {

using KUVSDK::WalletClient;

constexpr double kLongestQuitWaitSeconds = 5;

// Lets callers leave a callback empty; calling an empty std::function directly would throw.
void Call(const QoTokenManager::Callback& callback) {
    if (callback) callback();
}

}  // namespace

void QoTokenManager::OnStart() {
    GetObject().KeepAcrossScenes();
    const GameData& data = Session();
    // Without a game config no balance is asked for at the start, and the event for the display is
    // not raised here.
    if (!data.gameConfig) return;
    GetCoinsAmountReq(data.userID, data.accessToken, data.isGuest, [this] { UpdatePlayerDetailsUI(); });
}

void QoTokenManager::GetCoinsAmountReq(int userId, const std::string& acessToken, bool isGuest,
                                       Callback onSuccess, Callback OnFail) {
    wallet_.RequestBalance(WalletClient::BalanceUrl(Session().userURL, userId, isGuest), acessToken,
                           Settling(std::move(onSuccess), std::move(OnFail)));
}

void QoTokenManager::DeductCoinsReq(int userId, const std::string& acessToken, int tableId,
                                    Callback onSuccess, Callback OnFail) {
    wallet_.TransferInTurn(
        fmt::format("{}/api/chess/deduct-coins/{}/{}", Session().developerConsoleURL, userId, tableId),
        acessToken, Settling(std::move(onSuccess), std::move(OnFail)));
}

void QoTokenManager::AddCoinsReq(int userId, const std::string& acessToken, int /*tableId*/,
                                 Callback onSuccess, Callback OnFail) {
    wallet_.TransferInTurn(
        fmt::format("{}/api/chess/add-coins/{}/1/1", Session().developerConsoleURL, userId), acessToken,
        Settling(std::move(onSuccess), std::move(OnFail)));
}

void QoTokenManager::DrawCoinsReq(int userId, const std::string& acessToken, int /*tableId*/,
                                  Callback onSuccess, Callback OnFail) {
    wallet_.TransferInTurn(fmt::format("{}/api/chess/draw/{}/1", Session().developerConsoleURL, userId),
                           acessToken, Settling(std::move(onSuccess), std::move(OnFail)));
}

// The new balance is stored before onSuccess runs, so the callback can already read it through
// GetSavedData. A stated balance of 0 is still a success, because the test is whether one is
// present.
WalletClient::Done QoTokenManager::Settling(Callback onSuccess, Callback onFail) {
    return [this, onSuccess, onFail](const WalletClient::Answer& answer) {
        if (!answer.balance) return Call(onFail);
        _coins = *answer.balance;
        Call(onSuccess);
    };
}

void QoTokenManager::OnFinishTournament(int userId, const std::string& acessToken,
                                        const std::string& contestId, int rankPos, bool isGuest,
                                        Callback onSuccess, Callback OnFail) {
    // Neither callback runs on this path, so a caller must not wait for one.
    if (isTournamentCall) return;
    ++reportsInFlight_;
    wallet_.ReportTournament(Session().developerConsoleURL, userId, contestId, rankPos, isGuest, acessToken,
                             [this, onSuccess, OnFail](const WalletClient::Answer& answer) {
                                 // The count and the flag are brought up to date before the
                                 // callback, which may itself call back into this class.
                                 --reportsInFlight_;
                                 // Any reply settles it, a refusal too; a failed request may be sent again.
                                 if (answer.answered) isTournamentCall = true;
                                 // A refusal sets the flag and still ends in OnFail; a request
                                 // without an answer ends in OnFail too, but leaves the flag as it
                                 // was.
                                 Call(answer.accepted ? onSuccess : OnFail);
                             });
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
    // Checked once a frame. With nothing pending the loop is skipped, and at the deadline the
    // action runs even if calls are still open.
    while ((reportsInFlight_ > 0 || !wallet_.IsIdle()) && engine::Time::Real() < deadline)
        co_await engine::NextFrame();
    // Called directly and not through Call, so the action must not be empty.
    action();
}

int QoTokenManager::GetLivesData() {
    return engine::Settings::GetInt("livesData");
}

}  // namespace ReDuzur

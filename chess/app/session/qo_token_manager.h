#pragma once

#include "chess/game/names.h"
#include "framework/singleton/auto_singleton_manager.h"
#include "sdk/session/wallet_client.h"

namespace ReDuzur {

/// The client of the backend's wallet (docs/protocols/rest.md). It holds the last balance that it was told.
/// No call is ever repeated, and either callback may be left empty.
class QoTokenManager : public VTools::Singleton::AutoSingletonManager<QoTokenManager> {
public:
    using Callback = std::function<void()>;
    static constexpr int kWinnerRank = 1;
    static constexpr int kLoserRank = 2;

    /// With the coins and the lives, when the first balance has come.
    Event<std::int64_t, int> updateCoinAndLiveUI;

    void GetCoinsAmountReq(int userId, const std::string& acessToken, bool isGuest, Callback onSuccess = {},
                           Callback OnFail = {});
    void DeductCoinsReq(int userId, const std::string& acessToken, int tableId, Callback onSuccess = {},
                        Callback OnFail = {});
    /// These two name no row: the backend remembers what it charged. So fees, payouts and refunds are sent
    /// one after the other.
    void AddCoinsReq(int userId, const std::string& acessToken, int tableId, Callback onSuccess = {},
                     Callback OnFail = {});
    void DrawCoinsReq(int userId, const std::string& acessToken, int tableId, Callback onSuccess = {},
                      Callback OnFail = {});
    /// Does nothing at all once a report has been answered.
    void OnFinishTournament(int userId, const std::string& acessToken, const std::string& contestId,
                            int rankPos, bool isGuest, Callback onSuccess = {}, Callback OnFail = {});
    /// Everyone may join.
    void CanJoinReq(int userId, const std::string& accessToken, int tableId, Callback onSuccess,
                    Callback OnFail = {});
    /// Calls `action` when no fee, payout or tournament report is on its way, or it has waited long enough.
    void AfterPendingCalls(Callback action);

    std::int64_t GetSavedData() const { return _coins; }
    static int GetLivesData();
    bool IsLivesAvailable() const { return _lives > 0; }
    void UpdatePlayerDetailsUI() { updateCoinAndLiveUI.Raise(_coins, _lives); }

private:
    void OnStart() override;
    /// What to do with a balance request's or a transfer's answer: it succeeded only if it stated a
    /// balance, which then replaces the known one.
    KUVSDK::WalletClient::Done Settling(Callback onSuccess, Callback onFail);
    Routine AwaitPendingCalls(Callback action);

    std::int64_t _coins = 0;
    int _lives = 0;
    bool isTournamentCall = false;
    int reportsInFlight_ = 0;
    KUVSDK::WalletClient wallet_{*this};
};

}  // namespace ReDuzur

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "ludo/framework/auto_singleton_manager.h"
#include "sdk/session/wallet_client.h"

namespace qo::ludo {

/// The wallet: fees, payouts, tournament results, the balance as the backend last gave it, and a local
/// count of lives. It outlives scenes, so a callback may come after its caller is gone: capture Refs.
/// Any callback may be empty.
class CoinManager : public AutoSingletonManager<CoinManager> {
public:
    using Callback = std::function<void()>;
    /// Whole coins, exactly as the backend states them.
    using Coins = std::int64_t;

    /// Raised with the balance after each accepted fee, payout or balance request.
    engine::Event<Coins> OnCoinsAmountChanges;
    /// A payout or a tournament result has been accepted for this game.
    bool IsAddedWinAmount = false;
    int cois = 500;

    void DeductCoinsReq(int userId, const std::string& acessToken, int tableId, Callback onSuccess,
                        Callback OnFail);
    void GetCoinsAmountReq(int userId, const std::string& acessToken, bool isGuest, Callback onSuccess,
                           Callback OnFail);

    // A game has one result. While one is on its way, and once one has been accepted, these two send
    // nothing, call neither callback and give false.
    bool AddCoinsReq(int userId, const std::string& acessToken, int tableId, int rankPos, int playerCount,
                     Callback onSuccess, Callback OnFail);
    bool OnFinishTournament(int userId, const std::string& acessToken, const std::string& contestId,
                            int rankPos, bool isGuest, Callback onSuccess, Callback OnFail);
    /// Whether this game's result is still to be answered.
    bool IsResultPending() const { return isResultPending_; }
    /// Makes room for another result. Answers about earlier games still bring their balance.
    void BeginGame();

    Coins GetCoinsAmount() const { return _coins; }
    bool IsCoinsAvailable(Coins requiredCoins) const { return _coins >= requiredCoins; }
    /// A balance as the screens show it: "4900".
    static std::string ToText(Coins amount);
    void SetUpdatedCoins();
    // Only the backend changes the balance.
    void AddCoins(int /*amount*/) {}
    void RemoveCoins(int /*amount*/) {}
    void DebugCoins() {}

    int GetLivesData() const;
    bool IsLivesAvailable() const { return _lives > 0; }
    void AddLives(int count);
    void RemoveLives() { AddLives(-1); }
    void DebugLives() { AddLives(5); }
    void SaveData();

private:
    void OnCreate() override;
    /// What to do with a balance request's or a transfer's answer: a balance that it states replaces the
    /// known one, and then `done` hears whether it was accepted.
    KUVSDK::WalletClient::Done Settling(std::function<void(bool accepted)> done);
    /// Marks this game's result as on its way, and gives what to call with the answer.
    std::function<void(bool accepted)> AwaitResult(Callback onSuccess, Callback onFail);
    bool HasResult() const { return IsAddedWinAmount || isResultPending_; }

    Coins _coins = 0;
    int _lives = 0;
    bool isResultPending_ = false;
    int gameSerial_ = 0;
    KUVSDK::WalletClient wallet_{*this};
};

}  // namespace qo::ludo

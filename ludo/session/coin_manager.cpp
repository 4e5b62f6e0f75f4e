/*
 * Sends fees, payouts and tournament results through one wallet client and keeps the balance that
 * its answers state. Fees, payouts and balance requests pass through Settling, which stores a
 * balance before the caller is told the outcome. Payouts and tournament results also pass through
 * AwaitResult, which lets a game have one accepted result, so BeginGame has to run before the next
 * game can report its own.
 */
#include "ludo/session/coin_manager.h"

#include "engine/device/settings.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo {
namespace {

using game::GameManager;
using KUVSDK::WalletClient;

constexpr char kCoinsKey[] = "CoinsData";
constexpr char kLivesKey[] = "livesData";
constexpr CoinManager::Coins kResetBalance = 500;

std::function<void(bool)> EitherOf(CoinManager::Callback onSuccess, CoinManager::Callback onFail) {
    return [onSuccess, onFail](bool accepted) {
        // An empty callback on the chosen side is skipped, so callers may leave out either one.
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
    wallet_.TransferInTurn(url, acessToken, Settling(EitherOf(onSuccess, OnFail)));
}

void CoinManager::GetCoinsAmountReq(int userId, const std::string& acessToken, bool isGuest,
                                    Callback onSuccess, Callback OnFail) {
    wallet_.RequestBalance(WalletClient::BalanceUrl(GameManager::Instance()->userURL, userId, isGuest),
                           acessToken, Settling(EitherOf(onSuccess, OnFail)));
}

bool CoinManager::AddCoinsReq(int userId, const std::string& acessToken, int /*tableId*/, int rankPos,
                              int playerCount, Callback onSuccess, Callback OnFail) {
    if (HasResult()) return false;
    // Three or four players make two paid places, and any other count is sent as a two-player game
    // with one. Four players and rank 2 end in "/2/2?disto=4", two players and rank 1 in
    // "/1/1?disto=2".
    const bool paysSecondPlace = playerCount == 3 || playerCount == 4;
    const int places = paysSecondPlace ? 2 : 1;
    const int players = paysSecondPlace ? playerCount : 2;
    const std::string url =
        fmt::format("{}/api/ludo-fees/add-coins/{}/{}/{}?disto={}",
                    GameManager::Instance()->developerConsoleURL, userId, places, rankPos, players);
    wallet_.TransferInTurn(url, acessToken, Settling(AwaitResult(onSuccess, OnFail)));
    return true;
}

bool CoinManager::OnFinishTournament(int userId, const std::string& acessToken, const std::string& contestId,
                                     int rankPos, bool isGuest, Callback onSuccess, Callback OnFail) {
    if (HasResult()) return false;
    // The answer goes straight to AwaitResult's function and not through Settling, so a tournament
    // result leaves the known balance as it is.
    wallet_.ReportTournament(GameManager::Instance()->developerConsoleURL, userId, contestId, rankPos,
                             isGuest, acessToken,
                             [done = AwaitResult(onSuccess, OnFail)](const WalletClient::Answer& answer) {
                                 done(answer.accepted);
                             });
    return true;
}

void CoinManager::BeginGame() {
    // Answers to requests made before this carry the old number and can no longer touch the flags
    // cleared below.
    ++gameSerial_;
    IsAddedWinAmount = false;
    isResultPending_ = false;
}

std::function<void(bool)> CoinManager::AwaitResult(Callback onSuccess, Callback onFail) {
    isResultPending_ = true;
    return [this, serial = gameSerial_, tell = EitherOf(onSuccess, onFail)](bool accepted) {
        // A payout sent in game 4 and answered in game 5 leaves game 5's flags alone, though its
        // caller is still told. A refusal in the same game clears both flags, so the result can be
        // sent again.
        if (serial == gameSerial_) {
            isResultPending_ = false;
            IsAddedWinAmount = accepted;
        }
        tell(accepted);
    };
}

WalletClient::Done CoinManager::Settling(std::function<void(bool)> done) {
    return [this, done](const WalletClient::Answer& answer) {
        // Stored before `done` runs, so a callback that calls GetCoinsAmount sees the new balance.
        // An answer without one keeps the old.
        if (answer.balance) {
            _coins = *answer.balance;
            OnCoinsAmountChanges.Raise(_coins);
        }
        done(answer.accepted);
    };
}

std::string CoinManager::ToText(Coins amount) {
    return fmt::format("{}", amount);
}

void CoinManager::SetUpdatedCoins() {
    _coins = kResetBalance;
    SaveData();
}

int CoinManager::GetLivesData() const {
    return engine::Settings::GetInt(kLivesKey);
}

void CoinManager::AddLives(int count) {
    // Counts from the stored number and not from `_lives`: 2 stored and a count of 5 give 7, which
    // is saved at once.
    _lives = GetLivesData() + count;
    SaveData();
}

void CoinManager::SaveData() {
    // Nothing reads it back, and its type is kept for the files that are already stored.
    engine::Settings::SetFloat(kCoinsKey, static_cast<float>(_coins));
    engine::Settings::SetInt(kLivesKey, _lives);
}

}  // namespace qo::ludo

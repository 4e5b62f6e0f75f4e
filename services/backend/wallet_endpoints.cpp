// Fee tables, entry fees, payouts and balances.

#include <nlohmann/json.hpp>

#include "services/backend/endpoints.h"

namespace services::backend {
namespace {

using nlohmann::json;

using Claim = Wallets::Claim;

constexpr std::string_view kLudo = "ludo";
constexpr std::string_view kChess = "chess";

// The first three rows of each table are those that the games fall back on when they cannot fetch it.
constexpr FeeRow kTwoPlayerFees[] = {
    {1, 100, 200}, {2, 200, 400}, {3, 300, 600}, {4, 500, 1000}, {5, 1000, 2000}};
constexpr FeeRow kFourPlayerFees[] = {
    {10, 100, 200}, {11, 200, 400}, {12, 300, 600}, {13, 500, 1000}, {14, 1000, 2000}};

const FeeRow* FindRow(std::span<const FeeRow> table, int id) {
    const auto found = std::ranges::find(table, id, &FeeRow::id);
    return found == table.end() ? nullptr : &*found;
}

json Charge(Platform& platform, int account, std::string_view game, const FeeRow* row) {
    if (!row) return Refusal("no such fee row");
    const auto balance = platform.wallets.Charge(account, game, *row);
    return balance ? Success({{"qo_tokens", *balance}}) : Refusal("not enough coins");
}

json Settle(Platform& platform, int account, std::string_view game, Claim claim) {
    const auto balance = platform.wallets.Settle(account, game, claim);
    return balance ? Success({{"qo_tokens", *balance}}) : Refusal("no entry fee is waiting to be settled");
}

json LudoFees(Platform&, const Call& call) {
    call.Caller();
    json rows = json::array();
    const auto append = [&rows](std::span<const FeeRow> table, std::string_view type) {
        for (const FeeRow& row : table) {
            rows.push_back(
                {{"id", row.id}, {"type", type}, {"entry_fee", row.entryFee}, {"winning_amount", row.prize}});
        }
    };
    append(kTwoPlayerFees, "TWO_PLAYER");
    append(kFourPlayerFees, "FOUR_PLAYER");
    return Success(rows);
}

json ChargeLudo(Platform& platform, const Call& call) {
    const int account = call.User();
    const FeeRow* row = FindRow(kTwoPlayerFees, call.Integer("row"));
    return Charge(platform, account, kLudo, row ? row : FindRow(kFourPlayerFees, call.Integer("row")));
}

json PayLudo(Platform& platform, const Call& call) {
    const int account = call.User();
    const int players = call.Integer("disto");
    const int rank = call.Integer("rank");
    const int paidPlaces = players == 2 ? 1 : 2;
    if (players < 2 || players > 4 || call.Integer("places") != paidPlaces || rank < 1 || rank > paidPlaces) {
        return Refusal("this place is not paid");
    }
    return Settle(platform, account, kLudo, rank == 1 ? Claim::Prize : Claim::Refund);
}

json ChessFees(Platform&, const Call& call) {
    call.Caller();
    json rows = json::array();
    for (const FeeRow& row : kTwoPlayerFees) {
        rows.push_back({{"id", row.id}, {"entry_fee", row.entryFee}, {"prize", row.prize}});
    }
    return Success(rows);
}

json ChargeChess(Platform& platform, const Call& call) {
    const int account = call.User();
    return Charge(platform, account, kChess, FindRow(kTwoPlayerFees, call.Integer("row")));
}

json PayChess(Platform& platform, const Call& call) {
    return Settle(platform, call.User(), kChess, Claim::Prize);
}

json RefundChess(Platform& platform, const Call& call) {
    return Settle(platform, call.User(), kChess, Claim::Refund);
}

json Balance(Platform& platform, const Call& call) {
    const int account = call.User();
    return Success(
        {{"qo_tokens", platform.wallets.Balance(account)}, {"lives", platform.admissions[account].lives}});
}

json BalanceDetails(Platform& platform, const Call& call) {
    // The stand-in has one purse, which it shows as the deposit.
    const json details = {{"deposit", platform.wallets.Balance(call.User())}, {"bonus", 0}, {"winning", 0}};
    return Success({{"details", details}});
}

constexpr Endpoint kEndpoints[] = {
    {"GET", "/api/ludo-fees", LudoFees},
    {"GET", "/api/ludo-fees/deduct-coins/{user}/{row}", ChargeLudo},
    {"GET", "/api/ludo-fees/add-coins/{user}/{places}/{rank}", PayLudo},
    {"GET", "/api/chess", ChessFees},
    {"GET", "/api/chess/deduct-coins/{user}/{row}", ChargeChess},
    {"GET", "/api/chess/add-coins/{user}/1/1", PayChess},
    {"GET", "/api/chess/draw/{user}/1", RefundChess},
    {"GET", "/api/wallet/lives/{user}", Balance},
    {"GET", "/api/wallet/coins/{user}", BalanceDetails},
};

}  // namespace

std::span<const Endpoint> WalletEndpoints() {
    return kEndpoints;
}

}  // namespace services::backend

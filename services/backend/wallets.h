#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace services::backend {

class Database;

/// One row of a fee table, in coins.
struct FeeRow {
    int id;
    int entryFee;
    int prize;
};

/// The accounts' coins. A balance is the last line of the account's ledger, so the two cannot disagree.
class Wallets {
public:
    enum class Claim { Prize, Refund };

    Wallets(Database& database, std::int64_t startingBalance);

    std::int64_t Balance(int account);
    void SetBalance(int account, std::int64_t coins);

    /// Takes the fee and remembers the row. Returns the new balance, or nothing if the coins do not suffice.
    std::optional<std::int64_t> Charge(int account, std::string_view game, const FeeRow& row);
    /// Pays out on the account's last charge in this game. Returns nothing if there is none left to settle.
    std::optional<std::int64_t> Settle(int account, std::string_view game, Claim claim);

private:
    std::int64_t Book(int account, std::int64_t amount, std::string_view reason);

    Database& database;
    const std::int64_t startingBalance;
};

}  // namespace services::backend

#include "services/backend/wallets.h"

#include <fmt/core.h>

#include "services/backend/database.h"

namespace services::backend {

Wallets::Wallets(Database& database, std::int64_t startingBalance)
    : database(database), startingBalance(startingBalance) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS ledger (
            line INTEGER PRIMARY KEY, account INTEGER NOT NULL, amount INTEGER NOT NULL,
            balance INTEGER NOT NULL CHECK (balance >= 0), reason TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS ledger_by_account ON ledger (account, line);
        CREATE TABLE IF NOT EXISTS open_charges (
            account INTEGER, game TEXT, fee INTEGER NOT NULL, prize INTEGER NOT NULL,
            PRIMARY KEY (account, game));
    )");
}

std::int64_t Wallets::Balance(int account) {
    const auto last =
        database.Run("SELECT balance FROM ledger WHERE account = ? ORDER BY line DESC LIMIT 1", {account});
    // An account without a line has its starting balance; reading it writes nothing.
    return last ? last->Integer(0) : startingBalance;
}

void Wallets::SetBalance(int account, std::int64_t coins) {
    Database::Transaction transaction(database);
    Book(account, coins - Balance(account), "adjustment");
    transaction.Commit();
}

std::optional<std::int64_t> Wallets::Charge(int account, std::string_view game, const FeeRow& row) {
    Database::Transaction transaction(database);
    // Nobody reports a loss, so an open charge is a game lost. It must not pay for this one, which the
    // games play even when its fee is refused.
    database.Run("DELETE FROM open_charges WHERE account = ? AND game = ?", {account, game});
    std::optional<std::int64_t> balance;
    if (Balance(account) >= row.entryFee) {
        database.Run("INSERT INTO open_charges VALUES (?, ?, ?, ?)",
                     {account, game, row.entryFee, row.prize});
        balance = Book(account, -row.entryFee, fmt::format("{} fee, row {}", game, row.id));
    }
    transaction.Commit();
    return balance;
}

std::optional<std::int64_t> Wallets::Settle(int account, std::string_view game, Claim claim) {
    Database::Transaction transaction(database);
    const auto charge = database.Run(
        "DELETE FROM open_charges WHERE account = ? AND game = ? RETURNING fee, prize", {account, game});
    if (!charge) return std::nullopt;

    const std::int64_t balance = claim == Claim::Prize
                                     ? Book(account, charge->Integer(1), fmt::format("{} prize", game))
                                     : Book(account, charge->Integer(0), fmt::format("{} refund", game));
    transaction.Commit();
    return balance;
}

std::int64_t Wallets::Book(int account, std::int64_t amount, std::string_view reason) {
    const auto last =
        database.Run("SELECT balance FROM ledger WHERE account = ? ORDER BY line DESC LIMIT 1", {account});
    if (!last) {
        database.Run("INSERT INTO ledger (account, amount, balance, reason) VALUES (?1, ?2, ?2, 'opening')",
                     {account, startingBalance});
    }
    const std::int64_t balance = (last ? last->Integer(0) : startingBalance) + amount;
    database.Run("INSERT INTO ledger (account, amount, balance, reason) VALUES (?, ?, ?, ?)",
                 {account, amount, balance, reason});
    return balance;
}

}  // namespace services::backend

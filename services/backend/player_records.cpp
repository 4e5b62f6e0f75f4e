#include "services/backend/player_records.h"

#include "services/backend/database.h"
#include "services/backend/local_account.h"

namespace services::backend {

PlayerRecords::PlayerRecords(Database& database) : database(database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS profiles (account INTEGER PRIMARY KEY, name TEXT NOT NULL, avatar INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS best_scores (
            account INTEGER, contest TEXT, score INTEGER NOT NULL, PRIMARY KEY (account, contest));
        CREATE TABLE IF NOT EXISTS ranks (
            account INTEGER, contest TEXT, rank INTEGER NOT NULL, PRIMARY KEY (account, contest));
    )");
}

Profile PlayerRecords::ProfileOf(int account) {
    if (const auto saved = database.Run("SELECT name, avatar FROM profiles WHERE account = ?", {account})) {
        return {saved->Text(0), static_cast<int>(saved->Integer(1))};
    }
    const LocalAccount local = LocalAccountByNumber(account);
    return {local.name, local.avatarId};
}

void PlayerRecords::SaveProfile(int account, const Profile& profile) {
    database.Run("REPLACE INTO profiles VALUES (?, ?, ?)", {account, profile.name, profile.avatarId});
}

int PlayerRecords::BestScore(int account, std::string_view contestId) {
    const auto best =
        database.Run("SELECT score FROM best_scores WHERE account = ? AND contest = ?", {account, contestId});
    return best ? static_cast<int>(best->Integer(0)) : 0;
}

void PlayerRecords::SetBestScore(int account, std::string_view contestId, int score) {
    database.Run("REPLACE INTO best_scores VALUES (?, ?, ?)", {account, contestId, score});
}

int PlayerRecords::ReportRank(int account, std::string_view contestId, int rank) {
    database.Run("INSERT OR IGNORE INTO ranks VALUES (?, ?, ?)", {account, contestId, rank});
    const auto kept =
        database.Run("SELECT rank FROM ranks WHERE account = ? AND contest = ?", {account, contestId});
    return static_cast<int>(kept.value().Integer(0));
}

}  // namespace services::backend

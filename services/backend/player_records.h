#pragma once

#include <string>
#include <string_view>

namespace services::backend {

class Database;

/// What a player has chosen to be seen as.
struct Profile {
    std::string name;
    int avatarId = 0;
};

/// What is kept of each player besides coins: the profile, best scores and tournament ranks.
class PlayerRecords {
public:
    explicit PlayerRecords(Database& database);

    /// The local account's own name and avatar until another profile is saved.
    Profile ProfileOf(int account);
    void SaveProfile(int account, const Profile& profile);

    int BestScore(int account, std::string_view contestId);
    void SetBestScore(int account, std::string_view contestId, int score);

    /// The first rank reported for a contest stands, and is returned.
    int ReportRank(int account, std::string_view contestId, int rank);

private:
    Database& database;
};

}  // namespace services::backend

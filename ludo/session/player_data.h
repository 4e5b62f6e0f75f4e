/*
 * Holds the player's details for the whole program: the plain values are static and can be read
 * without an object, while the full user record belongs to the object that Instance returns.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ludo/rest/user_details.h"

namespace qo::ludo::game {

/// The player's record as the main menu last built it.
class PlayerData {
public:
    static constexpr char PLAYER_ID[] = "PlayerID";
    static constexpr char PLAYER_NAME[] = "PlayerName";
    static constexpr char TutorialCompleteKey[] = "IsTutorialCompleted";

    static PlayerData& Instance();

    static inline int playerID = 0;
    static inline std::string playerName;
    static inline std::string relayPlayerID;
    static inline std::string roomID;
    static inline std::vector<std::string> avatarName;
    static inline int coins = 0;

    // Empty until a record is assigned, so check it before reading.
    std::optional<restapi::UserDetails> userData;

    void SetTotorialComplete(int status);
    int GetTutorialStatus() const;

private:
    PlayerData();
};

}  // namespace qo::ludo::game

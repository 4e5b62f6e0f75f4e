#pragma once

#include <string>

#include "wire/value.h"

namespace services {

/// What a FIND_BATTLE or FIND_TOURNAMENT asks for.
struct Search {
    /// What becomes of a player who is still alone when the lobby's time is up.
    enum class WhenAlone { FaceBot, SearchAgain, NoMatch };

    /// Players meet only if all of this is equal.
    struct Contest {
        std::string game;
        std::string gameId;
        std::string type;
        std::string battleId;
        std::string lobbyId;
        double entryFee = 0;
        int seats = 0;

        bool operator==(const Contest&) const = default;
    };

    Contest contest;
    WhenAlone whenAlone = WhenAlone::NoMatch;
    double skill = 0;
    /// 0 or less accepts any opponent.
    double skillLimit = 0;

    /// Throws wire::Error for missing parameters or an unknown type of contest.
    static Search FromParameters(const wire::Table& parameters, bool isTournament);
    bool Suits(const Search& other) const;
};

}  // namespace services

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/arena/arena_settings.h"
#include "services/arena/contestant.h"
#include "services/arena/search.h"
#include "services/common/clock.h"
#include "services/transport/protocol.h"

namespace services {

/// One room of the game server, from its lobby to its result. Players are named by their user id.
class Battle {
public:
    Battle(std::string name, Search search, const ArenaSettings& settings, const Clock& clock);

    const std::string& Name() const { return name_; }
    bool IsLobbyFor(const Search& search) const;
    bool IsPresent(const Connection& client) const;

    /// Seats a player in the lobby and answers the search, whose name is `command`.
    void Join(Connection& client, const Profile& profile, const std::string& command);
    /// False unless the player has a seat in this game and did not walk away from it.
    bool Rejoin(Connection& client, const std::string& userId);
    /// Does nothing for a client that is not present. Only a player who `mayReturn` is waited for.
    void Remove(const Connection& client, bool mayReturn);

    /// Carries out a present client's room command. Throws wire::Error, with the text for the reply, if it
    /// cannot.
    void Serve(Connection& client, const std::string& command, const wire::Table& parameters);
    void Tick();
    bool HasExpired() const;

private:
    enum class Phase { Lobby, Playing, Over };

    struct Seat {
        Contestant contestant;
        /// Null for a bot, and for a player who is not there.
        Connection* client = nullptr;
        /// Until when the game waits for a player who dropped.
        std::optional<Clock::Duration> awaitedUntil;
        bool mayReturn = true;
    };

    Seat& SeatOf(const Connection& client);
    Seat* FindSeat(const std::string& id);
    std::vector<Contestant> Contestants() const;
    int LobbySecondsLeft() const;
    void TickLobby();
    void EndLobbyAlone();
    void Start(bool withBot);
    void AddBot(const wire::Table& parameters);
    void FinishPlayer(Contestant& player, const wire::Table& parameters);
    void EndIfAllDone();
    void SendResult(Connection& client) const;
    wire::Message Leaderboard(const std::string& command) const;
    void AnnouncePlayers() const;
    void Broadcast(const wire::Message& message) const;

    const std::string name_;
    const Search search_;
    const ArenaSettings& settings_;
    const Clock& clock_;
    Phase phase_ = Phase::Lobby;
    /// Of the lobby, and later of the time for which the result is kept.
    Clock::Duration deadline_;
    int announcedSeconds_;
    bool botAllowed_ = false;
    std::int64_t startUtcMilliseconds_ = 0;
    std::vector<Seat> seats_;
};

}  // namespace services

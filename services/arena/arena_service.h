#pragma once

#include <list>
#include <optional>
#include <unordered_map>

#include "services/arena/battle.h"

namespace services {

/// The stand-in for the game server (docs/protocols/arena.md): logins, searches, and the way to each battle.
class ArenaService final : public Protocol {
public:
    ArenaService(ArenaSettings settings, const Clock& clock)
        : settings_(std::move(settings)), clock_(clock) {}

    Service Kind() const override { return Service::Arena; }
    RequestSummary Summarise(Connection& client, const wire::Message& request) const override;
    void Serve(Connection& client, const wire::Message& request) override;
    void Refuse(Connection& client, const wire::Message& request) override;
    void OnClosed(Connection& client) override;
    void OnTick() override;

private:
    /// A client that has logged in. Its token is checked and not kept.
    struct User {
        Profile profile;
        Clock::Duration lastPong;
    };

    void Login(Connection& client, const wire::Message& request);
    void Logout(Connection& client, bool mayReturn);
    void JoinRoom(Connection& client, const std::string& room);
    void LeaveBattles(Connection& client, bool mayReturn, const Battle* except = nullptr);
    void Command(Connection& client, const std::string& command, const wire::Table& parameters,
                 const std::string& room);
    void Find(Connection& client, const Profile& profile, const std::string& command, const Search& search);
    Battle* FindBattle(const std::string& name);

    const ArenaSettings settings_;
    const Clock& clock_;
    std::unordered_map<Connection*, User> users_;
    /// Oldest first.
    std::list<Battle> battles_;
    int lastBattleNumber_ = 0;
};

}  // namespace services

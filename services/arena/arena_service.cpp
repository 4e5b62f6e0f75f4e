/*
 * Routes clients' requests to logins, searches and battles. A login ties a connection to a profile
 * in users_, which later commands and room joins look up. A search seats the user in an open lobby
 * or a new battle, and a command that names a room goes to that battle. Losing the connection
 * keeps a seat in a running game open for a return, while logging out, leaving or searching again
 * gives it up. Battles are dropped only in OnTick, so pointers to them hold for the whole of a
 * request.
 */
#include "services/arena/arena_service.h"

#include <algorithm>

#include <fmt/core.h>

#include "services/arena/parameters.h"

namespace services {
namespace {

using wire::Message;
using wire::Table;
using wire::arena::Notice;
using wire::arena::Request;

constexpr std::string_view kZone = "KUV";
constexpr const char* kUnavailable = "The server cannot do that now";

}  // namespace

RequestSummary ArenaService::Summarise(Connection& client, const Message& request) const {
    const auto user = users_.find(&client);
    // Empty for a client that has not logged in.
    const std::string player = user == users_.end() ? "" : user->second.profile.id;
    switch (static_cast<Request>(request.operation)) {
        case Request::Hello: return {player, "connect", Table{{"zone", request.Field(1)}}};
        case Request::Login: {
            // The user is not in users_ yet, so the id comes from the request's own parameters.
            // The token, field 0, stays out of the summary, and the login name is masked in this
            // copy only.
            Table parameters = request.Get<Table>(3);
            if (parameters.contains("LOGIN_NAME")) parameters["LOGIN_NAME"] = "***";
            return {wire::FindOr<wire::Text>(parameters, "USER_ID").text, "login", parameters};
        }
        case Request::Logout: return {player, "logout", Table{}};
        case Request::JoinRoom: return {player, "joinRoom", Table{{"room", request.Field(0)}}};
        case Request::LeaveRoom: return {player, "leaveRoom", Table{}};
        case Request::Command: return {player, request.Get<std::string>(0), request.Field(1)};
    }
    throw wire::Error("unknown operation");
}

void ArenaService::Serve(Connection& client, const Message& request) {
    switch (static_cast<Request>(request.operation)) {
        case Request::Hello:
            if (request.Get<int>(0) != wire::arena::kVersion) return client.Dismiss();
            return client.Send(Message(Notice::Welcome));
        case Request::Login: return Login(client, request);
        case Request::Logout: return Logout(client, false);
        case Request::JoinRoom: return JoinRoom(client, request.Get<std::string>(0));
        case Request::LeaveRoom: return LeaveBattles(client, false);
        case Request::Command:
            return Command(client, request.Get<std::string>(0), request.Get<Table>(1),
                           request.Get<std::string>(2));
    }
}

// Answers with the same notice that the request's ordinary failure uses. Logout and LeaveRoom get
// no answer when they succeed either, hence the silence.
void ArenaService::Refuse(Connection& client, const Message& request) {
    switch (static_cast<Request>(request.operation)) {
        case Request::Hello: return client.Dismiss();
        case Request::Login: return client.Send(Message(Notice::LoginRefused, kUnavailable));
        case Request::JoinRoom: return client.Send(Message(Notice::RoomJoinRefused, kUnavailable));
        case Request::Command: return client.Send(FailureReply(request.Get<std::string>(0), kUnavailable));
        case Request::Logout:
        case Request::LeaveRoom: return;
    }
}

void ArenaService::OnClosed(Connection& client) {
    Logout(client, true);
}

void ArenaService::OnTick() {
    for (const auto& [client, user] : users_) {
        // lastPong starts at the login, so a client that never sends PONG is dismissed too. With
        // the default of 90 s, a silence of exactly 90 s is still allowed.
        if (clock_.Now() - user.lastPong > settings_.pongTimeout)
            client->Dismiss(wire::link::GoodbyeReason::TimedOut);
    }
    for (Battle& battle : battles_) battle.Tick();
    // Comes after the ticks, so a lobby that gives up its seats in this tick is removed in it too.
    battles_.remove_if([](const Battle& battle) { return battle.HasExpired(); });
}

void ArenaService::Login(Connection& client, const Message& request) {
    const std::string& token = request.Get<std::string>(0);
    const std::string& zone = request.Get<std::string>(2);
    const Table& parameters = request.Get<Table>(3);
    Profile profile;
    try {
        // All checks come before users_ changes, so a refused login leaves the user's earlier
        // connection as it was. The profile is read first because the token is checked against its
        // id.
        profile = Profile::FromParameters(parameters, "USER_ID", UtcMilliseconds(clock_));
        if (users_.contains(&client)) throw wire::Error("The client is logged in already");
        if (zone != kZone) throw wire::Error("There is no such zone");
        if (!settings_.acceptsLogin(token, profile.id)) throw wire::Error("The token is not this user's");
    } catch (const wire::Error& error) {
        return client.Send(Message(Notice::LoginRefused, error.what()));
    }

    // The user may be back before the old connection has been found dead.
    const auto earlier = std::ranges::find_if(
        users_, [&](const auto& entry) { return entry.second.profile.id == profile.id; });
    if (earlier != users_.end()) {
        // Taken before Logout, which erases the entry that `earlier` points to. A seat in a
        // running game is kept, and the new connection can claim it with JoinRoom.
        Connection& oldClient = *earlier->first;
        Logout(oldClient, true);
        oldClient.Dismiss();
    }
    users_[&client] = {profile, clock_.Now()};
    client.Send(Message(Notice::LoggedIn, profile.id));
}

// Also fits a client that never logged in, which OnClosed may pass: no battle holds it and there
// is no entry to erase.
void ArenaService::Logout(Connection& client, bool mayReturn) {
    LeaveBattles(client, mayReturn);
    users_.erase(&client);
}

void ArenaService::JoinRoom(Connection& client, const std::string& room) {
    const auto user = users_.find(&client);
    Battle* battle = FindBattle(room);
    // Rejoin comes before LeaveBattles, so a refused join leaves the client in the room it had. It
    // only gives back a seat; new ones come from a search.
    if (user == users_.end() || !battle || !battle->Rejoin(client, user->second.profile.id)) {
        return client.Send(Message(Notice::RoomJoinRefused, "The user has no seat in such a room"));
    }
    LeaveBattles(client, false, battle);
}

// Battles that do not hold the client ignore the call. One that becomes empty stays in the list
// until OnTick, so the loop can go on.
void ArenaService::LeaveBattles(Connection& client, bool mayReturn, const Battle* except) {
    for (Battle& battle : battles_) {
        if (&battle != except) battle.Remove(client, mayReturn);
    }
}

// An empty `room` addresses the zone. A wire::Error thrown on the way, also by the battle, becomes
// a failure reply under the command's name.
void ArenaService::Command(Connection& client, const std::string& command, const Table& parameters,
                           const std::string& room) {
    try {
        const auto user = users_.find(&client);
        if (user == users_.end()) throw wire::Error("The client is not logged in");

        if (!room.empty()) {
            Battle* battle = FindBattle(room);
            if (!battle || !battle->IsPresent(client)) throw wire::Error("The user is not in that room");
            battle->Serve(client, command, parameters);
        } else if (command == "PONG") {
            // No other command renews the time limit, and this one gets no reply.
            user->second.lastPong = clock_.Now();
        } else if (command == "FIND_BATTLE" || command == "FIND_TOURNAMENT") {
            Find(client, user->second.profile, command,
                 Search::FromParameters(parameters, command == "FIND_TOURNAMENT"));
        } else {
            throw wire::Error("The zone knows no such command");
        }
    } catch (const wire::Error& error) {
        client.Send(FailureReply(command, error.what()));
    }
}

void ArenaService::Find(Connection& client, const Profile& profile, const std::string& command,
                        const Search& search) {
    // Without this, a user who searches twice could hold two seats in one lobby. A lobby left
    // empty here is not found again, since IsLobbyFor turns down one without seats.
    LeaveBattles(client, false);
    const auto lobby =
        std::ranges::find_if(battles_, [&search](const Battle& each) { return each.IsLobbyFor(search); });
    Battle& battle =
        lobby != battles_.end()
            ? *lobby
            : battles_.emplace_back(fmt::format("battle-{}", ++lastBattleNumber_), search, settings_, clock_);
    battle.Join(client, profile, command);
}

// Null if no battle has the name. Other battles may come and go without moving this one, as the
// container is a list.
Battle* ArenaService::FindBattle(const std::string& name) {
    const auto battle = std::ranges::find(battles_, name, &Battle::Name);
    return battle == battles_.end() ? nullptr : &*battle;
}

}  // namespace services

#include "services/rooms/room_service.h"

#include <cmath>

#include <fmt/core.h>

namespace services {
namespace {

using wire::Byte;
using wire::Message;
using wire::Table;
using wire::rooms::EntryKind;
using wire::rooms::Failure;
using wire::rooms::Notice;
using wire::rooms::Request;

/// What an empty room keeps beyond its properties, lobby keys and identities: the room, its seats and its
/// places in the indexes.
constexpr size_t kEmptyRoomOverheadBytes = 1024;
/// How often the addresses whose misses are all forgiven are forgotten.
constexpr std::chrono::seconds kMissSweepInterval{1};

const char* Explain(Failure failure) {
    switch (failure) {
        case Failure::NoMatch: return "No open room matches";
        case Failure::NoSuchRoom: return "The room does not exist";
        case Failure::NameTaken: return "A room of that name exists already";
        case Failure::RoomFull: return "The room is full";
        case Failure::RoomClosed: return "The room is closed";
        case Failure::AlreadyInside: return "The player is in a room already";
        case Failure::NoSeatToRejoin: return "The room has kept no seat for the player";
        case Failure::Unavailable: return "The service cannot do that now";
        case Failure::InactiveMember: return "The player has a seat in the room and must rejoin";
    }
    return "";
}

void RefuseEntry(Connection& client, const Message& request, Failure failure) {
    client.Send(
        Message(Notice::EntryRefused, request.Get<Byte>(0), static_cast<int>(failure), Explain(failure)));
}

/// A name that a client chooses is kept for as long as what it names, so it is bounded where it comes in.
void CheckName(const std::string& name) {
    if (name.size() > wire::rooms::kLongestName) throw wire::Error("a name is too long");
}

const char* NameOf(EntryKind kind) {
    switch (kind) {
        case EntryKind::Random: return "joinRandom";
        case EntryKind::Create: return "create";
        case EntryKind::Join: return "join";
        case EntryKind::JoinOrCreate: return "joinOrCreate";
        case EntryKind::Rejoin: return "rejoin";
    }
    throw wire::Error("unknown way to enter");
}

/// A request's name and data in the journal.
std::pair<std::string, wire::Value> Describe(const Message& request) {
    const auto field = [&request](size_t index) { return request.Field(index); };
    switch (static_cast<Request>(request.operation)) {
        case Request::Hello: return {"connect", Table{{"applicationId", field(1)}}};
        case Request::Enter: {
            Table details = request.Get<Table>(2);
            const EntryKind kind{request.Get<Byte>(0)};
            if (kind != EntryKind::Random) details["room"] = field(1);
            return {NameOf(kind), std::move(details)};
        }
        case Request::Leave: return {"leave", Table{{"keepSeat", field(0)}}};
        case Request::Event: return {std::to_string(request.Get<Byte>(0)), field(1)};
        case Request::SetProperties:
            return {request.Get<int>(0) == wire::rooms::kWholeRoom ? "roomProperties" : "playerProperties",
                    field(1)};
        case Request::SetOpen: return {"setOpen", field(0)};
        case Request::SetMaster: return {"setMaster", field(0)};
        case Request::Kick: return {"kick", field(0)};
        case Request::Instantiate: return {"instantiate", field(1)};
        case Request::Destroy: return {"destroy", field(0)};
        case Request::Call: return {request.Get<std::string>(2), field(3)};
    }
    throw wire::Error("unknown operation");
}

}  // namespace

Clock::Duration RoomService::NotBefore(Connection& client, const Message& request) const {
    if (static_cast<Request>(request.operation) != Request::Enter ||
        EntryKind{request.Get<Byte>(0)} == EntryKind::Random) {
        return {};
    }
    // A client in a room would only be refused, and learn nothing.
    const auto session = sessions_.find(&client);
    if (session == sessions_.end() || session->second.room) return {};
    const auto misses = misses_.find(client.Address());
    Clock::Duration notBefore = misses == misses_.end() ? Clock::Duration{} : misses->second.holdUntil;
    // Coming and going tells the others, as does anything else that a place's members send. One who hangs up
    // as soon as it is in has no further request that could wait for the place's allowance, so its entry
    // does.
    const EntryKind kind{request.Get<Byte>(0)};
    if (kind == EntryKind::Rejoin || kind == EntryKind::Join || kind == EntryKind::JoinOrCreate) {
        const auto hosted = rooms_.find({session->second.applicationId, request.Get<std::string>(1)});
        if (hosted == rooms_.end()) return notBefore;
        const int place = hosted->second.room.PlaceFor(session->second.identity);
        notBefore = std::max(notBefore, client.PayerHeldUntil(PlacePayer(hosted->second, place)));
    }
    return notBefore;
}

RequestSummary RoomService::Summarise(Connection& client, const Message& request) const {
    auto [name, data] = Describe(request);
    const auto session = sessions_.find(&client);
    std::string player = session == sessions_.end() ? "" : session->second.label;
    if (static_cast<Request>(request.operation) == Request::Hello) player = request.Get<std::string>(3);
    return {std::move(player), std::move(name), std::move(data)};
}

void RoomService::Serve(Connection& client, const Message& request) {
    const auto operation = static_cast<Request>(request.operation);
    if (operation == Request::Hello) return Greet(client, request);

    Session& session = SessionOf(client);
    if (operation == Request::Enter) {
        const EntryKind kind{request.Get<Byte>(0)};
        const std::string name = request.Get<std::string>(1);
        // Whatever does not take a client into a room that was there tells it something about a name, and a
        // stranger could go through them all to find a private room.
        const bool mayMiss = kind != EntryKind::Random && !session.room;
        const bool existed = rooms_.contains({session.applicationId, name});
        std::optional<Failure> failure;
        try {
            failure = Enter(session, kind, name, request.Get<Table>(2));
        } catch (const wire::Error&) {
            // Options that no room can be made with end the connection only where there is no room to join.
            if (mayMiss && !existed) OnMiss(session);
            throw;
        }
        if (failure) RefuseEntry(client, request, *failure);
        // Any other refusal tells a name that exists from one that does not: an identity that may make no
        // more rooms is refused a join-or-create only where there is no room to join.
        const bool tellsNothing = failure == Failure::AlreadyInside || failure == Failure::InactiveMember;
        if (mayMiss && (!existed || failure) && !tellsNothing) OnMiss(session);
        return;
    }

    if (!session.room) return;
    if (operation == Request::Leave) {
        Leave(session, request.Get<bool>(0));
        client.Send(Message(Notice::Left));
    } else if (operation == Request::Kick) {
        const int target = request.Get<int>(0);
        if (session.actor == session.room->MasterActor()) Expel(*session.room, target, false);
    } else {
        session.room->Serve(session.actor, request);
    }
}

void RoomService::Refuse(Connection& client, const Message& request) {
    const auto operation = static_cast<Request>(request.operation);
    if (operation == Request::Hello) return client.Dismiss();
    if (operation == Request::Enter) return RefuseEntry(client, request, Failure::Unavailable);
    if (const Session& session = SessionOf(client); session.room)
        session.room->Refuse(session.actor, request);
}

void RoomService::OnClosed(Connection& client) {
    const auto session = sessions_.find(&client);
    if (session == sessions_.end()) return;
    Leave(session->second, true);
    sessions_.erase(session);
}

void RoomService::OnTick() {
    const Clock::Duration now = clock_.Now();
    // Ticking a room frees the seats whose time is up and so moves it on in due_.
    while (!due_.empty() && due_.begin()->first.first <= now) {
        Hosted& hosted = *due_.begin()->second;
        hosted.room.Tick();
        if (hosted.room.HasExpired()) Forget(hosted);
    }
    // What is forgotten here only frees memory, so it need not be done at every tick.
    if (now < nextMissSweep_) return;
    nextMissSweep_ = now + kMissSweepInterval;
    std::erase_if(misses_, [this](const auto& entry) {
        const Misses misses = MissesOf(entry.first);
        return misses.count <= 0 && misses.holdUntil <= misses.asOf;
    });
}

RoomService::Misses RoomService::MissesOf(const std::string& address) const {
    const Clock::Duration now = clock_.Now();
    const auto found = misses_.find(address);
    if (found == misses_.end()) return {0, now, {}};
    const double forgiven = std::chrono::duration<double>(now - found->second.asOf) /
                            std::chrono::duration<double>(limits_.missForgiven);
    return {std::max(0.0, found->second.count - forgiven), now, found->second.holdUntil};
}

void RoomService::OnMiss(Session& session) {
    Connection& client = *session.client;
    if (++session.misses >= limits_.missesBeforeGoodbye) return client.Dismiss();

    Misses misses = MissesOf(client.Address());
    misses.count += 1;
    // Past the free ones, whichever connection of the address tries next waits; more connections do not
    // make more tries.
    if (const double beyond = misses.count - limits_.freeMisses; beyond > 0) {
        const auto pause = std::chrono::duration_cast<Clock::Duration>(
            limits_.firstMissPause * std::pow(2.0, std::min(beyond - 1, 30.0)));
        misses.holdUntil = misses.asOf + std::min(pause, limits_.longestMissPause);
    }
    misses_[client.Address()] = misses;
}

bool RoomService::MakeRoomFor(const Session& session) {
    const auto owned = owners_.find({session.applicationId, session.identity});
    if (owned == owners_.end() || owned->second.live < limits_.mostRoomsPerCreator) return true;
    if (owned->second.empty.empty()) return false;
    Forget(*owned->second.empty.begin()->second);
    return true;
}

void RoomService::Register(Rooms::iterator made) {
    Hosted& hosted = made->second;
    hosted.self = made;
    hosted.serial = ++lastSerial_;
    hosted.owner = owners_.try_emplace({made->first.first, hosted.room.Creator()}).first;
    ++hosted.owner->second.live;
    Reindex(hosted);
}

void RoomService::Reindex(Hosted& hosted) {
    if (hosted.serial == 0) return;
    const LiveRoom& room = hosted.room;

    std::optional<DueKey> due;
    if (const auto when = room.NextDue()) due = DueKey{*when, hosted.serial};
    if (due != hosted.due) {
        if (hosted.due) due_.erase(*hosted.due);
        if (due) due_.emplace(*due, &hosted);
        hosted.due = due;
    }

    // An empty room waits for its own players to come back. A stranger would only share it with their seats.
    const bool joinable = room.IsVisible() && room.IsOpen() && !room.IsFull() && !room.EmptySince();
    if (joinable) {
        // Its lobby values may be what has changed.
        joinable_.File(hosted.room, hosted.self->first.first, hosted.self->first.second, room.LobbyValues());
    } else if (hosted.joinable) {
        joinable_.Remove(room);
    }
    hosted.joinable = joinable;

    Owned& owned = hosted.owner->second;
    Holding& holding = holdings_[hosted.holder];
    if (room.EmptySince()) {
        if (!hosted.emptyOrder) {
            hosted.emptyOrder = ++lastEmptyOrder_;
            holding.empty.emplace(*hosted.emptyOrder, &hosted);
            owned.empty.emplace(*hosted.emptyOrder, &hosted);
        }
        // Nobody can write to it, so it only shrinks from now on, as its seats run out.
        ChargeEmptyRoom(hosted, kEmptyRoomOverheadBytes + room.HeldBytes());
        KeepEmptyRoomsWithinBudget(hosted);
    } else if (const auto emptyOrder = std::exchange(hosted.emptyOrder, std::nullopt)) {
        ChargeEmptyRoom(hosted, 0);
        holding.empty.erase(*emptyOrder);
        owned.empty.erase(*emptyOrder);
    }
    if (holding.empty.empty()) holdings_.erase(hosted.holder);
}

void RoomService::ChargeEmptyRoom(Hosted& hosted, size_t bytes) {
    Holding& holding = holdings_[hosted.holder];
    holders_.erase({holding.bytes, hosted.holder});
    holding.bytes += bytes - hosted.chargedBytes;
    emptyRoomBytes_ += bytes - std::exchange(hosted.chargedBytes, bytes);
    if (holding.bytes > 0) holders_.emplace(holding.bytes, hosted.holder);
}

void RoomService::KeepEmptyRoomsWithinBudget(const Hosted& spared) {
    // A client that keeps many rooms empty pushes out its own before anybody else's. The room that has just
    // become empty may be inside a call that goes on with it.
    while (emptyRoomBytes_ > limits_.mostEmptyRoomBytes) {
        Hosted* leaving = nullptr;
        for (auto holder = holders_.rbegin(); holder != holders_.rend() && !leaving; ++holder) {
            for (const auto& [order, hosted] : holdings_.at(holder->second).empty) {
                if (hosted == &spared) continue;
                leaving = hosted;
                break;
            }
        }
        if (!leaving) return;
        Forget(*leaving);
    }
}

void RoomService::Forget(Hosted& hosted) {
    // Nobody is active in it, so no session points to it.
    if (hosted.due) due_.erase(*hosted.due);
    if (hosted.joinable) joinable_.Remove(hosted.room);
    const Owners::iterator owner = hosted.owner;
    if (hosted.emptyOrder) {
        ChargeEmptyRoom(hosted, 0);
        owner->second.empty.erase(*hosted.emptyOrder);
        const auto holding = holdings_.find(hosted.holder);
        holding->second.empty.erase(*hosted.emptyOrder);
        if (holding->second.empty.empty()) holdings_.erase(holding);
    }
    if (--owner->second.live == 0) owners_.erase(owner);
    rooms_.erase(hosted.self);
}

void RoomService::Greet(Connection& client, const Message& hello) {
    Session session{&client, hello.Get<std::string>(1), hello.Get<std::string>(2), hello.Get<std::string>(3)};
    CheckName(session.applicationId);
    CheckName(session.identity);
    CheckName(session.label);
    const bool usable = hello.Get<int>(0) == wire::rooms::kVersion && !session.applicationId.empty() &&
                        !session.identity.empty();
    if (!usable || !sessions_.emplace(&client, std::move(session)).second) return client.Dismiss();
    // One player's connections, and those that come back for its seat, share what it may send to the others.
    const Session& greeted = sessions_.at(&client);
    client.ChargeTo(std::to_string(greeted.applicationId.size()) + ':' + greeted.applicationId +
                    greeted.identity);
    client.Send(Message(Notice::Welcome));
}

RoomService::Session& RoomService::SessionOf(Connection& client) {
    const auto session = sessions_.find(&client);
    if (session == sessions_.end()) throw wire::Error("a request before the hello");
    return session->second;
}

std::optional<Failure> RoomService::Enter(Session& session, EntryKind kind, const std::string& name,
                                          const Table& details) {
    if (session.room) return Failure::AlreadyInside;
    if (kind == EntryKind::Random) return EnterRandom(session, details);
    CheckName(name);

    const RoomKey key{session.applicationId, name};
    auto found = rooms_.find(key);
    if (found == rooms_.end()) {
        if (name.empty() || (kind != EntryKind::Create && kind != EntryKind::JoinOrCreate))
            return Failure::NoSuchRoom;
        // A room that would be refused takes no other's place: it is made, and so checked, first.
        wire::rooms::RoomOptions options = wire::rooms::RoomOptions::FromTable(details);
        found = rooms_
                    .try_emplace(key, *this, name, session.identity, session.client->Address(),
                                 std::move(options))
                    .first;
        if (!MakeRoomFor(session)) {
            rooms_.erase(found);
            return Failure::Unavailable;
        }
        Register(found);
        // Nobody else can be in it yet, so a creator who cannot be seated takes it away again.
        try {
            Seat(session, found->second.room);
        } catch (const wire::Error&) {
            Forget(found->second);
            throw;
        }
        return std::nullopt;
    } else if (kind == EntryKind::Create) {
        return Failure::NameTaken;
    }

    LiveRoom& room = found->second.room;
    if (kind == EntryKind::Rejoin) return Rejoin(session, room);
    const std::optional<Failure> obstacle = room.JoinObstacle(session.identity);
    if (!obstacle) Seat(session, room);
    return obstacle;
}

std::optional<Failure> RoomService::EnterRandom(Session& session, const Table& expected) {
    // The joiner may still have a seat in a room, or be in one on another connection. A room whose next
    // place is past its allowance is passed over, as an entry by name into it would wait.
    const Clock::Duration now = clock_.Now();
    LiveRoom* room = joinable_.Find(session.applicationId, expected, [&](const LiveRoom& candidate) {
        if (candidate.JoinObstacle(session.identity)) return false;
        const Hosted& hosted = rooms_.at({session.applicationId, candidate.Name()});
        return session.client->PayerHeldUntil(PlacePayer(hosted, candidate.PlaceFor(session.identity))) <=
               now;
    });
    if (!room) return Failure::NoMatch;
    Seat(session, *room);
    return std::nullopt;
}

std::optional<Failure> RoomService::Rejoin(Session& session, LiveRoom& room) {
    const int actor = room.ActorOf(session.identity);
    if (actor == 0) return Failure::NoSeatToRejoin;
    // That the old connection goes is told from the place too.
    ChargeToPlace(session, room);
    // The player may be back before the old connection has been found dead.
    Expel(room, actor, true);
    // A room that keeps no seat for a while has none for the old connection either.
    if (room.ActorOf(session.identity) == 0) {
        session.client->AlsoChargeTo({}, {});
        return Failure::NoSeatToRejoin;
    }
    Seat(session, room);
    return std::nullopt;
}

void RoomService::Seat(Session& session, LiveRoom& room) {
    // What the entry tells the others is the place's to answer for, as all that is said from it later.
    ChargeToPlace(session, room);
    session.actor = room.Enter(*session.client, session.identity);
    session.room = &room;
}

void RoomService::ChargeToPlace(Session& session, const LiveRoom& room) {
    const Hosted& hosted = rooms_.at({session.applicationId, room.Name()});
    session.client->AlsoChargeTo(PlacePayer(hosted, room.PlaceFor(session.identity)), limits_.placeAllowance);
}

std::string RoomService::PlacePayer(const Hosted& hosted, int place) {
    // By the room's serial, so that a room made again under an old name starts afresh.
    return fmt::format("place {} {}", hosted.serial, place);
}

void RoomService::Leave(Session& session, bool keepSeat) {
    LiveRoom* room = std::exchange(session.room, nullptr);
    if (!room) return;
    room->Leave(session.actor, keepSeat);
    session.client->AlsoChargeTo({}, {});
}

void RoomService::Expel(LiveRoom& room, int actor, bool keepSeat) {
    Connection* client = room.ConnectionOf(actor);
    if (!client) return;
    Leave(sessions_.at(client), keepSeat);
    client->Dismiss();
}

}  // namespace services

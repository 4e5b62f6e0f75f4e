#include "services/rooms/live_room.h"

#include <algorithm>

namespace services {
namespace {

using std::chrono::milliseconds;
using wire::Byte;
using wire::Message;
using wire::Table;
using wire::rooms::Failure;
using wire::rooms::kWholeRoom;
using wire::rooms::Notice;
using wire::rooms::Receivers;
using wire::rooms::Request;

/// A room's properties, those of its players included, as a newcomer is sent them: far more than a game
/// keeps there, and so little that rooms cannot hoard the service's memory.
constexpr size_t kMostStateBytes = 32 * 1024;
/// The games match on four. Each is looked up whenever the room's properties change.
constexpr size_t kMostLobbyKeys = 8;
/// What a text takes on the wire beyond its bytes: its type tag and its length.
constexpr size_t kTextOverheadBytes = 1 + sizeof(std::uint32_t);
/// These keep what a newcomer is sent within what a connection may be sent at once.
constexpr int kMostObjectsPerPlayer = 64;
constexpr size_t kMostObjectBytes = 1024;

size_t DescribedBytes(const wire::rooms::Room& room) {
    return wire::EncodeFrame(Message(Notice::Entered, 0, room.ToTable())).size();
}

/// One member's write must not make the room impossible to describe to the next who enters.
void CheckDescribable(const wire::rooms::Room& room, size_t otherBytes = 0) {
    if (DescribedBytes(room) + otherBytes > kMostStateBytes) {
        throw wire::Error("the room's properties are too large");
    }
}

/// As sent, so that even empty ones count.
size_t EncodedBytesOf(const std::vector<std::string>& texts) {
    size_t bytes = 0;
    for (const std::string& text : texts) bytes += kTextOverheadBytes + text.size();
    return bytes;
}

}  // namespace

LiveRoom::LiveRoom(std::string name, std::string creator, wire::rooms::RoomOptions options,
                   const Clock& clock, std::function<void()> onChanged)
    : clock_(clock),
      creator_(std::move(creator)),
      state_{.name = std::move(name),
             .maxPlayers = options.maxPlayers,
             .properties = std::exchange(options.properties, {})},
      options_(std::move(options)),
      onChanged_(std::move(onChanged)) {
    if (options_.lobbyKeys.size() > kMostLobbyKeys) throw wire::Error("a room has too many lobby keys");
    // The lobby keys are kept as long as the room, so they count towards its size.
    CheckDescribable(state_, EncodedBytesOf(options_.lobbyKeys));
}

Table LiveRoom::LobbyValues() const {
    Table values;
    for (const std::string& key : options_.lobbyKeys) {
        if (const auto stored = state_.properties.find(key); stored != state_.properties.end())
            values.insert(*stored);
    }
    return values;
}

std::optional<Failure> LiveRoom::JoinObstacle(const std::string& identity) const {
    if (const int actor = ActorOf(identity)) {
        return ConnectionOf(actor) ? Failure::AlreadyInside : Failure::InactiveMember;
    }
    if (!state_.open) return Failure::RoomClosed;
    if (IsFull()) return Failure::RoomFull;
    return std::nullopt;
}

bool LiveRoom::IsFull() const {
    return std::ssize(seats_) >= (state_.maxPlayers > 0 ? state_.maxPlayers : wire::rooms::kMostPlayers);
}

int LiveRoom::ActorOf(const std::string& identity) const {
    for (const auto& [actor, seat] : seats_) {
        if (seat.identity == identity) return actor;
    }
    return 0;
}

Connection* LiveRoom::ConnectionOf(int actor) const {
    const auto seat = seats_.find(actor);
    return seat == seats_.end() ? nullptr : seat->second.client;
}

int LiveRoom::PlaceOf(int actor) const {
    const auto seat = seats_.find(actor);
    return seat == seats_.end() ? -1 : seat->second.place;
}

int LiveRoom::PlaceFor(const std::string& identity) const {
    const int known = ActorOf(identity);
    return known != 0 ? seats_.at(known).place : FreePlace();
}

int LiveRoom::Enter(Connection& client, const std::string& identity) {
    const int known = ActorOf(identity);
    const int actor = known != 0 ? known : lastActor_ + 1;
    // The answer is made first, so that an entry that cannot be told leaves the room as it was.
    wire::rooms::Room entered = state_;
    wire::rooms::Player& player = entered.players[actor];
    player.actor = actor;
    player.inactive = false;
    if (emptySince_ || entered.masterActor == 0) entered.masterActor = actor;
    const wire::Bytes answer = wire::EncodeFrame(Message(Notice::Entered, actor, entered.ToTable()));

    state_ = std::move(entered);
    lastActor_ = std::max(lastActor_, actor);
    emptySince_.reset();
    const int place = PlaceFor(identity);
    seats_[actor] = {.identity = identity, .client = &client, .place = place};
    client.SendFrame(answer);
    for (const auto& [key, frame] : objects_) client.SendFrame(frame);
    Broadcast(Message(Notice::PlayerEntered, state_.players.at(actor).ToTable()), actor);
    if (onChanged_) onChanged_();
    return actor;
}

int LiveRoom::FreePlace() const {
    std::vector<bool> taken(seats_.size() + 1);
    for (const auto& [actor, seat] : seats_) {
        if (seat.place < std::ssize(taken)) taken[seat.place] = true;
    }
    return static_cast<int>(std::ranges::find(taken, false) - taken.begin());
}

void LiveRoom::Leave(int actor, bool keepSeat) {
    keepSeat = keepSeat && options_.playerTtlMilliseconds > 0;
    if (keepSeat) {
        seats_.at(actor).client = nullptr;
        seats_.at(actor).keptUntil = clock_.Now() + milliseconds(options_.playerTtlMilliseconds);
        state_.players.at(actor).inactive = true;
    } else {
        seats_.erase(actor);
        state_.players.erase(actor);
    }

    const int successor = state_.NextActiveActor(actor);
    if (successor == 0 && !emptySince_) emptySince_ = clock_.Now();
    if (state_.masterActor == actor) SetMaster(successor);
    Broadcast(Message(Notice::PlayerLeft, actor, keepSeat));

    for (auto object = objects_.begin(); object != objects_.end();) {
        const ObjectKey key = (object++)->first;
        if (key.first == actor) DestroyObject(key);
    }
    if (onChanged_) onChanged_();
}

void LiveRoom::Serve(int actor, const Message& request) {
    switch (static_cast<Request>(request.operation)) {
        case Request::Event:
            return Relay(actor, Message(Notice::Event, actor, request.Get<Byte>(0), request.Field(1)),
                         request.Get<Byte>(2), request.Get<wire::IntArray>(3));
        case Request::SetProperties: return SetProperties(actor, request.Get<int>(0), request.Get<Table>(1));
        case Request::SetOpen:
            state_.open = request.Get<bool>(0);
            if (onChanged_) onChanged_();
            return Broadcast(Message(Notice::OpenChanged, actor, state_.open));
        case Request::SetMaster: return SetMaster(request.Get<int>(0));
        case Request::Instantiate: return Instantiate(actor, request);
        case Request::Destroy: return DestroyObject({actor, request.Get<int>(0)});
        case Request::Call: {
            const Message notice(Notice::Called, actor, request.Get<int>(0), request.Get<int>(1),
                                 request.Get<std::string>(2), request.Get<wire::Array>(3));
            return Relay(actor, notice, request.Get<Byte>(4), {});
        }
        default: throw wire::Error("unknown operation");
    }
}

void LiveRoom::Refuse(int actor, const Message& request) {
    Connection& client = *ConnectionOf(actor);
    const auto operation = static_cast<Request>(request.operation);
    if (operation == Request::SetOpen) client.Send(Message(Notice::OpenChanged, actor, state_.open));
    if (operation != Request::SetProperties) return;

    const int target = request.Get<int>(0);
    const Table& stored = PropertiesOf(actor, target);
    Table unchanged = request.Get<Table>(1);
    for (auto& [key, value] : unchanged) value = stored.contains(key) ? stored.at(key) : wire::Value();
    client.Send(Message(Notice::PropertiesChanged, actor, target, std::move(unchanged)));
}

Table& LiveRoom::PropertiesOf(int actor, int target) {
    if (target == kWholeRoom) return state_.properties;
    if (target != actor) throw wire::Error("a player writes only its own properties");
    return state_.players.at(actor).properties;
}

void LiveRoom::SetProperties(int actor, int target, const Table& properties) {
    Table& stored = PropertiesOf(actor, target);
    const Table before = stored;
    for (const auto& [key, value] : properties) stored[key] = value;
    try {
        CheckDescribable(state_, EncodedBytesOf(options_.lobbyKeys));
    } catch (const wire::Error&) {
        stored = before;
        throw;
    }
    Broadcast(Message(Notice::PropertiesChanged, actor, target, properties));
    // A random join finds the room by its lobby values.
    const auto isLobbyKey = [this](const auto& entry) {
        return std::ranges::count(options_.lobbyKeys, entry.first) > 0;
    };
    if (target == kWholeRoom && onChanged_ && std::ranges::any_of(properties, isLobbyKey)) onChanged_();
}

void LiveRoom::SetMaster(int actor) {
    if (actor == state_.masterActor || !ConnectionOf(actor)) return;
    state_.masterActor = actor;
    Broadcast(Message(Notice::MasterChanged, actor));
}

void LiveRoom::Instantiate(int actor, const Message& request) {
    const ObjectKey key{actor, request.Get<int>(0)};
    const Message notice(Notice::Instantiated, actor, key.second, request.Get<std::string>(1),
                         request.Get<wire::Array>(2));
    wire::Bytes frame = wire::EncodeFrame(notice);
    const auto owned =
        std::ranges::count_if(objects_, [actor](const auto& entry) { return entry.first.first == actor; });
    if (objects_.contains(key) || owned >= kMostObjectsPerPlayer || frame.size() > kMostObjectBytes) {
        throw wire::Error("an object is a duplicate, one too many, or too large");
    }
    objects_[key] = std::move(frame);
    Broadcast(notice, actor);
}

void LiveRoom::DestroyObject(ObjectKey key) {
    if (objects_.erase(key) > 0) Broadcast(Message(Notice::Destroyed, key.first, key.second), key.first);
}

void LiveRoom::Broadcast(const Message& notice, int exceptActor) const {
    const wire::Bytes frame = wire::EncodeFrame(notice);
    for (const auto& [actor, seat] : seats_) {
        if (seat.client && actor != exceptActor) seat.client->SendFrame(frame);
    }
}

void LiveRoom::Relay(int sender, const Message& notice, Byte receivers, const wire::IntArray& listed) const {
    switch (Receivers{receivers}) {
        case Receivers::All: return Broadcast(notice);
        case Receivers::Others: return Broadcast(notice, sender);
        case Receivers::Listed:
            for (const auto& [actor, seat] : seats_) {
                if (seat.client && std::ranges::count(listed, actor) > 0) seat.client->Send(notice);
            }
            return;
    }
    throw wire::Error("unknown receivers");
}

void LiveRoom::Tick() {
    const Clock::Duration now = clock_.Now();
    for (auto entry = seats_.begin(); entry != seats_.end();) {
        const auto& [actor, seat] = *entry++;
        if (!seat.client && now >= seat.keptUntil) Leave(actor, false);
    }
}

std::optional<Clock::Duration> LiveRoom::NextDue() const {
    std::optional<Clock::Duration> due;
    if (emptySince_) due = *emptySince_ + milliseconds(options_.emptyRoomTtlMilliseconds);
    for (const auto& [actor, seat] : seats_) {
        if (!seat.client) due = std::min(due.value_or(seat.keptUntil), seat.keptUntil);
    }
    return due;
}

size_t LiveRoom::HeldBytes() const {
    size_t bytes = DescribedBytes(state_) + EncodedBytesOf(options_.lobbyKeys) + creator_.size();
    for (const auto& [actor, seat] : seats_) bytes += seat.identity.size();
    return bytes;
}

bool LiveRoom::HasExpired() const {
    return emptySince_ && clock_.Now() >= *emptySince_ + milliseconds(options_.emptyRoomTtlMilliseconds);
}

}  // namespace services

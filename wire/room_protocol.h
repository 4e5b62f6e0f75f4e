#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "wire/link_protocol.h"

/// The room service's messages; see docs/protocols/rooms.md.
namespace wire::rooms {

inline constexpr std::uint16_t kPort = 9934;
inline constexpr int kVersion = 1;
/// The longest that a room keeps a seat or lives without an active player: far longer than a phone takes
/// to come back, and short enough that rooms left behind do not pile up.
inline constexpr int kLongestTtlMilliseconds = 10 * 60 * 1000;
/// The most seats of a room, and so what a room of no seat limit has: four times what the largest game
/// takes, and few enough that a room's state always fits one frame.
inline constexpr int kMostPlayers = 16;
/// The longest application id, identity, label or room name, in bytes: far beyond any real one.
inline constexpr size_t kLongestName = 128;

/// From the client.
enum class Request : Byte {
    /// [int version, string application id, string identity, string label]
    Hello = link::kFirstServiceOperation,
    /// [byte EntryKind, string room, table RoomOptions or expected properties]
    Enter,
    /// [bool keep the seat]
    Leave,
    /// [byte code, payload, byte Receivers, int array listed actors]
    Event,
    /// [int kWholeRoom or the sender's actor, table properties]
    SetProperties,
    /// [bool open]
    SetOpen,
    /// [int actor]
    SetMaster,
    /// [int actor]
    Kick,
    /// [int serial, string template, array pose]
    Instantiate,
    /// [int serial]
    Destroy,
    /// [int owner, int serial, string method, array arguments, byte Receivers]
    Call,
};

/// From the server.
enum class Notice : Byte {
    /// []
    Welcome = link::kFirstServiceOperation,
    /// [int own actor, table Room]
    Entered,
    /// [byte EntryKind, int Failure, string message]
    EntryRefused,
    /// []
    Left,
    /// [table Player]
    PlayerEntered,
    /// [int actor, bool keeps the seat]
    PlayerLeft,
    /// [int actor]
    MasterChanged,
    /// [int sender, byte code, payload]
    Event,
    /// [int writer, int kWholeRoom or an actor, table properties]
    PropertiesChanged,
    /// [int writer, bool open]
    OpenChanged,
    /// [int owner, int serial, string template, array pose]
    Instantiated,
    /// [int owner, int serial]
    Destroyed,
    /// [int sender, int owner, int serial, string method, array arguments]
    Called,
};

enum class EntryKind : Byte { Random, Create, Join, JoinOrCreate, Rejoin };
enum class Receivers : Byte { All, Others, Listed };

/// Why a client did not get into a room.
enum class Failure : std::int16_t {
    NoMatch = 1,
    NoSuchRoom = 2,
    NameTaken = 3,
    RoomFull = 4,
    RoomClosed = 5,
    AlreadyInside = 6,
    NoSeatToRejoin = 7,
    Unavailable = 8,
    /// The client still has a seat in that room, and must rejoin instead.
    InactiveMember = 32749,
};

/// Stands for the room itself where properties belong to the room or to an actor.
inline constexpr int kWholeRoom = 0;

/// How to create a room.
struct RoomOptions {
    /// Seats, those of inactive players included, up to kMostPlayers; 0 for kMostPlayers.
    int maxPlayers = 0;
    /// How long a player who left or dropped keeps the seat.
    int playerTtlMilliseconds = 0;
    /// How long the room lives without an active player.
    int emptyRoomTtlMilliseconds = 0;
    /// Whether a random join may find it.
    bool visible = true;
    Table properties;
    /// The properties that a random join may match on.
    std::vector<std::string> lobbyKeys;

    Table ToTable() const;
    /// Throws Error for a table of another shape, as do the others below, and for a negative number, more
    /// seats than kMostPlayers or a time to live past kLongestTtlMilliseconds.
    static RoomOptions FromTable(const Table& table);
};

/// A member of a room.
struct Player {
    int actor = 0;
    /// Has left or dropped, and keeps the seat for now.
    bool inactive = false;
    Table properties;

    Table ToTable() const;
    static Player FromTable(const Table& table);
};

/// A room as its members see it.
struct Room {
    std::string name;
    int maxPlayers = 0;
    bool open = true;
    int masterActor = 0;
    Table properties;
    /// By actor number, inactive ones included.
    std::map<int, Player> players;

    /// Ascending.
    IntArray Actors() const;
    IntArray ActiveActors() const;
    IntArray InactiveActors() const;
    /// The first active player after `actor`, going round; 0 when there is no other.
    int NextActiveActor(int actor) const;

    Table ToTable() const;
    static Room FromTable(const Table& table);
};

}  // namespace wire::rooms

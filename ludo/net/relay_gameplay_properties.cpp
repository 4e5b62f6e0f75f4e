// The room and player properties that RelayGameplayManager reads and writes. Any peer can write a room
// property, so one of the wrong type or out of range reads as absent.

#include "engine/net/seat_arrangement.h"
#include "framework/text/string_color_extension.h"
#include "ludo/gameplay/rules/gameplay_utility.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/net/player_info.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/net/relay_manager.h"

namespace qo::ludo::networking {
namespace {

using namespace gameplay;
using namespace gameplay::GlobalConstants;
using wire::IntArray;

// Stands in for the ping of another player who has no property table or has not published a ping
// yet.
constexpr int kUnknownPingMilliseconds = 500;

RelayManager& Relay() {
    return *RelayManager::Instance();
}

// T comes from the fallback when one is given, so Read(key, true) looks for a bool. The fallback
// covers three cases alike: outside a room, no such key, and a value of another type. Callers that
// must tell a wrong type from a missing key use Stored instead.
template <class T>
T Read(std::string_view key, T fallback = {}) {
    const wire::Table* properties = Relay().GetRoomCustomProperties();
    return properties ? wire::FindOr(*properties, key, fallback) : fallback;
}

/// Whatever its type; null when absent or outside a room.
const wire::Value* Stored(std::string_view key) {
    // The pointer leads into the room's own table, so use it at once and don't keep it across
    // later property changes.
    const wire::Table* properties = Relay().GetRoomCustomProperties();
    if (!properties) return nullptr;
    const auto entry = properties->find(key);
    return entry == properties->end() ? nullptr : &entry->second;
}

// Leaves the sending to the client's own pace. Use WriteAtOnce for what the other players should
// learn without delay, such as whose turn it is.
void Write(std::string key, wire::Value value) {
    Relay().SetRoomProperties({{std::move(key), std::move(value)}});
}

void WriteAtOnce(std::string key, wire::Value value) {
    Write(std::move(key), std::move(value));
    Relay().Client().Flush();
}

// A write for any other player is dropped silently, so callers may pass whichever id they have.
// The flush follows at once, as in WriteAtOnce.
void WriteOwnProperty(int playerId, std::string key, wire::Value value) {
    if (playerId != Relay().CurrentPlayerActorNo()) return;
    Relay().SetPlayerProperties({{std::move(key), std::move(value)}});
    Relay().Client().Flush();
}

IntArray ToArray(const SeatPositions& positions) {
    return {positions.begin(), positions.end()};
}

// The size is tested before the copy because SeatPositions has room for just kPawnsPerSeat values.
// An absent property arrives here as an empty array, fails that test and gives nullopt, as does an
// array with a single value that IsPosition rejects.
std::optional<SeatPositions> ToPositions(const IntArray& values) {
    if (values.size() != kPawnsPerSeat || !std::ranges::all_of(values, IsPosition)) return std::nullopt;
    SeatPositions positions;
    std::ranges::copy(values, positions.begin());
    return positions;
}

// The actor must have a property table, since the pointer is dereferenced directly.
// SetupInitialRoomProperties passes only actors listed as active real players. Each property the
// player has not set gets a default: an empty name, and 1 for the account, avatar and colour.
PlayerInfo DescribePlayer(int actor) {
    const wire::Table& properties = *Relay().GetPlayerCustomProperties(actor);
    return {wire::FindOr<std::string>(properties, PlayerNameStr),
            actor,
            wire::FindOr(properties, AccountIdStr, 1),
            "",
            wire::FindOr<Byte>(properties, AvatarIdStr, 1),
            wire::FindOr<Byte>(properties, ColorStr, 1)};
}

}  // namespace

// Reads the bots from the room, so their ids must be stored there before this runs. Humans come
// first in the turn order: humans {1, 2} and bots {-1} give {1, 2, -1}, and actor 1 starts.
void RelayGameplayManager::SetupInitialRoomProperties() {
    const IntArray humans = Relay().GetActiveRealPlayersActorNumbers();
    // Without a human there is no front() to take the first turn from, and nothing is written.
    if (humans.empty()) return;
    const IntArray bots = GetAllBotsId();
    IntArray turnOrder = humans;
    turnOrder.insert(turnOrder.end(), bots.begin(), bots.end());

    wire::Table properties{{SeatArrangementStr, GetSeatArrangements(humans, bots)},
                           {TurnOrderStr, turnOrder},
                           {CurrentPlayerTurnStr, humans.front()}};
    for (const int actor : turnOrder) properties[KeyFor(PawnPostionStr, actor)] = ToArray(kAllInBase);
    // Only humans get a player record here, because DescribePlayer draws on the player properties
    // of a client in the room.
    for (const int actor : humans) {
        properties[KeyFor(PlayerInfoStr, actor)] = GamePlayUtility::ObjectToByteArray(DescribePlayer(actor));
    }
    // Everything goes out in one write, so that no peer sees a turn order whose seats or pawns are
    // still to come.
    Relay().SetRoomProperties(properties);
}

IntArray RelayGameplayManager::GetSeatArrangements(const IntArray& allRealPlayers, const IntArray& botsIds) {
    return engine::ArrangeSeats(allRealPlayers, botsIds);
}

IntArray RelayGameplayManager::GetPlayerTurnOrder() const {
    return Read<IntArray>(TurnOrderStr);
}

IntArray RelayGameplayManager::GetAllBotsId() const {
    return Read<IntArray>(BotsIdInGameStr);
}

// Builds a new User on each call from the record that SetupInitialRoomProperties stored. A missing
// record is silently empty, while one that is present but unreadable is also reported through
// WarnOfRefusal.
UserPtr RelayGameplayManager::GetPlayerInfo(int actorNo) const {
    const std::string key = KeyFor(PlayerInfoStr, actorNo);
    const wire::Value* stored = Stored(key);
    if (!stored) return nullptr;
    const wire::Bytes* bytes = stored->If<wire::Bytes>();
    // This text stands when the value is not a byte array, since the parser that could replace it
    // is then never called.
    std::string refusal = "it is not a byte array";
    const auto info = bytes ? GamePlayUtility::ByteArrayToObject<PlayerInfo>(*bytes, &refusal) : std::nullopt;
    if (!info) {
        WarnOfRefusal("The player record " + key, bytes ? *bytes : wire::ByteSpan{}, refusal);
        return nullptr;
    }
    engine::Log::Info("{}{}", StringColorExtension::ToRed("Account "), info->AccountNo);

    // The same record gives Real on the client it belongs to and Network on the others. A negative
    // actor number overrides both below and makes the user a Bot.
    const PlayerType humanType =
        actorNo == Relay().CurrentPlayerActorNo() ? PlayerType::Real : PlayerType::Network;
    // The colour is a peer's number, so one at or above kColorCount falls back to Green rather
    // than becoming an enumerator that does not exist.
    const PlayerColors color = info->Color < kColorCount ? PlayerColors{info->Color} : PlayerColors::Green;
    return std::make_shared<User>(actorNo, info->AccountNo, info->PlayerName.value_or(""), color,
                                  actorNo < 0 ? PlayerType::Bot : humanType, info->AvatarId);
}

void RelayGameplayManager::WarnOfRefusal(const std::string& what, wire::ByteSpan bytes,
                                         std::string_view refusal) const {
    if (refusedRecords_.IsNew(Relay().RoomName(), what, bytes))
        engine::Log::Warning("{} is refused: {}", what, refusal);
}

// Entries without a record are kept as empty pointers so that index i here is index i of the turn
// order. Check each pointer before using it.
std::vector<UserPtr> RelayGameplayManager::GetAllPlayers() const {
    std::vector<UserPtr> players;
    for (const int actor : GetPlayerTurnOrder()) players.push_back(GetPlayerInfo(actor));
    return players;
}

// Gathers the snapshot through the getters, so each field has already had its type checks and
// fallbacks applied. The per-player maps have entries for exactly the actors in the turn order;
// with no turn order they stay empty.
ReSyncStateData RelayGameplayManager::GetReSyncStateData() const {
    ReSyncStateData data;
    data.TurnOrder = GetPlayerTurnOrder();
    for (const int actor : data.TurnOrder) {
        data.PawnPositions[actor] = GetPawnPositions(actor);
        data.AutoMoveCount[actor] = GetAutoMoveCount(actor);
        data.AutoPlayToggleValues[actor] = IsAutoPlayEnabled(actor);
        data.PlayerDiceValues[actor] = GetLastDiceValue(actor);
        data.PlayersRecentlyMovedPawnIds[actor] = GetRecentlyMovedPawnId(actor);
    }
    data.CurrentPlayerTurn = GetCurrentTurnPlayerId();
    // Whole seconds, rounded down: 12,400 ms gives 12. The lower bound of 0 covers a start time
    // that lies slightly ahead of this client's view of the server clock.
    data.ElapsedTurnTime = std::max(0, Relay().Client().MillisecondsSince(GetTurnStartTime()) / 1000);
    data.DisconnectedPlayers = GetDisconnectedPlayers();
    data.WonPlayers = GetWonPlayers();
    data.ConsecutiveSixCounts = GetConsecutiveSixesCount();
    data.ExtraDicePowerUpIndices = GetExtraDicePowerUpIndices();
    data.GameState = GetGameState();
    data.ExtraDiceOwner = GetExtraDiceOwnerId();
    return data;
}

int RelayGameplayManager::GetCurrentTurnPlayerId() const {
    return Read<int>(CurrentPlayerTurnStr);
}

void RelayGameplayManager::SetCurrentTurnPlayerId(int actorNo) {
    WriteAtOnce(CurrentPlayerTurnStr, actorNo);
}

// Without a stored time the answer is the present server time, so a turn that was never stamped
// counts as just begun instead of long expired.
std::int32_t RelayGameplayManager::GetTurnStartTime() const {
    return Read(TurnTimeStr, Relay().ServerTime());
}

void RelayGameplayManager::SetTurnStartTime(std::int32_t time) {
    WriteAtOnce(TurnTimeStr, time);
}

// An absent state reads as byte 0. Bytes above Idle become None, so a state added after Idle would
// be lost here unless this bound moves with it.
GameState RelayGameplayManager::GetGameState() const {
    const auto state = static_cast<GameState>(Read<Byte>(GameStateStr));
    return state <= GameState::Idle ? state : GameState::None;
}

void RelayGameplayManager::SetGameState(GameState state) {
    // Comes before the early return on purpose of the clock: setting the state that is already
    // stored still restarts the turn time, though the state itself is not written again.
    SetTurnStartTime(Relay().ServerTime());
    const GameState stored = GetGameState();
    if (stored == GameState::GameComplete || stored == state) return;
    WriteAtOnce(GameStateStr, static_cast<Byte>(state));
}

Byte RelayGameplayManager::GetConsecutiveSixesCount() const {
    return Read<Byte>(ConsecutiveSixesCountStr);
}

// An absent count reads as 0, so setting 0 in a fresh room sends nothing.
void RelayGameplayManager::SetConsecutiveSixesCount(Byte count) {
    if (count != GetConsecutiveSixesCount()) Write(ConsecutiveSixesCountStr, count);
}

// Missing or malformed positions put the whole seat in base; sound values are not picked out of a
// bad array.
SeatPositions RelayGameplayManager::GetPawnPositions(int actorNo) const {
    return ToPositions(Read<IntArray>(KeyFor(PawnPostionStr, actorNo))).value_or(kAllInBase);
}

void RelayGameplayManager::SetPawnPositions(int actorNo, const SeatPositions& pwns) {
    Write(KeyFor(PawnPostionStr, actorNo), ToArray(pwns));
}

void RelayGameplayManager::PublishBoard(const BoardPositions& board) {
    wire::Table properties;
    for (const auto& [actor, pawns] : board) properties[KeyFor(PawnPostionStr, actor)] = ToArray(pawns);
    Relay().SetRoomProperties(properties);
}

// Looks at the properties of this one write, not at all that the room has stored, so each event
// follows the write that carried its key. Writes by anyone but the current master are ignored.
// Leavers are announced first, then the end of the game, then the board.
void RelayGameplayManager::OnPropertiesWritten(int writer, const wire::Table& properties) {
    if (writer != Relay().Client().MasterActor()) return;
    if (const auto* leavers = wire::Find<IntArray>(properties, DisconnectedPlayersStr)) {
        onLeaversPublished.Raise(*leavers);
    }
    if (wire::FindOr<Byte>(properties, GameStateStr) == static_cast<Byte>(GameState::GameComplete)) {
        onGameCompletePublished.Raise();
    }

    // A board counts only when this write holds sound positions for every actor in the turn order.
    // With order {1, 2, -1}, a write of actor 2's pawns alone finds nothing for actor 1 and
    // returns. That return leaves the whole method, so checks for other properties belong above
    // this loop.
    BoardPositions board;
    for (const int actor : GetPlayerTurnOrder()) {
        const auto pawns = ToPositions(wire::FindOr<IntArray>(properties, KeyFor(PawnPostionStr, actor)));
        if (!pawns) return;
        board[actor] = *pawns;
    }
    // An empty board means that the room has no turn order yet.
    if (!board.empty()) onBoardPublished.Raise(board);
}

void RelayGameplayManager::WithdrawPawns(int actorNo) {
    // Only a seat with every pawn home is spared. If one pawn is still out, the whole seat goes
    // back to base, including the pawns that had reached home.
    if (GetPawnPositions(actorNo) != kAllHome) SetPawnPositions(actorNo, kAllInBase);
}

Byte RelayGameplayManager::GetAutoMoveCount(int actorNo) const {
    return Read<Byte>(KeyFor(AutoMoveCountStr, actorNo));
}

void RelayGameplayManager::SetAutoMoveCount(int actorNo, Byte count) {
    Write(KeyFor(AutoMoveCountStr, actorNo), count);
}

bool RelayGameplayManager::IsAutoPlayEnabled(int actorNo) const {
    // A player without a stored flag counts as having auto-play on, so turning it off needs an
    // explicit write of false.
    return Read(KeyFor(AutPlayEnabledStr, actorNo), true);
}

void RelayGameplayManager::SetAutoPlayEnable(int actorNo, bool enable) {
    Write(KeyFor(AutPlayEnabledStr, actorNo), enable);
}

Byte RelayGameplayManager::GetLastDiceValue(int actorNo) const {
    const Byte value = Read<Byte>(KeyFor(DiceValueStr, actorNo));
    return IsDiceValue(value) ? value : 0;
}

void RelayGameplayManager::SetLastDiceValue(int actorNo, Byte diceValue) {
    // The comparison uses the checked getter, so a stored value that is no dice value compares as
    // 0 and is replaced by the next real roll.
    if (diceValue != GetLastDiceValue(actorNo)) Write(KeyFor(DiceValueStr, actorNo), diceValue);
}

Byte RelayGameplayManager::GetRecentlyMovedPawnId(int actorNo) const {
    const Byte pawn = Read<Byte>(KeyFor(PawnLastStr, actorNo));
    // 0 is also a pawn's index, so the result does not tell "pawn 0 moved last" from "nothing
    // stored".
    return IsPawnIndex(pawn) ? pawn : 0;
}

void RelayGameplayManager::SetRecentlyMovedPawnId(int actorNo, Byte pawnId) {
    Write(KeyFor(PawnLastStr, actorNo), pawnId);
}

wire::Bytes RelayGameplayManager::GetExtraDicePowerUpIndices() const {
    const auto tiles = Read<wire::Bytes>(ExtraDiceStr);
    // One tile off the path discards the whole list, and the caller sees no extra dice at all. An
    // empty list passes the test and is returned as it is.
    return std::ranges::all_of(tiles, IsOnPath) ? tiles : wire::Bytes{};
}

int RelayGameplayManager::GetExtraDiceOwnerId() const {
    return Read<int>(ExtraDiceOwner);
}

void RelayGameplayManager::SetExtraDicePowerUpIndices(int playerId, const wire::Bytes& extraDices) {
    // Tiles and owner travel in one write, so that a reader does not pair new tiles with the
    // previous owner.
    Relay().SetRoomProperties({{ExtraDiceStr, extraDices}, {ExtraDiceOwner, playerId}});
}

IntArray RelayGameplayManager::GetWonPlayers() const {
    return Read<IntArray>(WonPlayersStr);
}

void RelayGameplayManager::SetWonPlayers(const IntArray& wonPlayers) {
    WriteAtOnce(WonPlayersStr, wonPlayers);
}

IntArray RelayGameplayManager::GetDisconnectedPlayers() const {
    return Read<IntArray>(DisconnectedPlayersStr);
}

void RelayGameplayManager::SetDisconnectedPlayers(const IntArray& disc) {
    WriteAtOnce(DisconnectedPlayersStr, disc);
}

void RelayGameplayManager::AddToDisconnectedPlayersList(int playerId) {
    IntArray players = GetDisconnectedPlayers();
    // The array is read, changed and written back whole. When ListOnce reports no change, the
    // write and its flush are saved.
    if (ListOnce(players, playerId)) SetDisconnectedPlayers(players);
}

void RelayGameplayManager::RemoveFromDisconnectedPlayersList(int playerId) {
    IntArray players = GetDisconnectedPlayers();
    // Removes every occurrence of the player, and writes only if there was one. Unlike an
    // addition, the removal is not flushed.
    if (std::erase(players, playerId) > 0) Write(DisconnectedPlayersStr, players);
}

IntArray RelayGameplayManager::GetAbortedPlayers() const {
    return Read<IntArray>(AbortedPlayersStr);
}

bool RelayGameplayManager::IsAbortedPlayer(int playerId) const {
    return IsListed(GetAbortedPlayers(), playerId);
}

void RelayGameplayManager::SetAbortedPlayers(const IntArray& aborted) {
    Write(AbortedPlayersStr, aborted);
}

void RelayGameplayManager::AddToAbortPlayerList(int playerId) {
    IntArray players = GetAbortedPlayers();
    if (ListOnce(players, playerId)) SetAbortedPlayers(players);
}

void RelayGameplayManager::RemoveFromAbortPlayerList(int playerId) {
    IntArray players = GetAbortedPlayers();
    if (std::erase(players, playerId) > 0) SetAbortedPlayers(players);
}

// The local player's ping is measured live; another player's is the last value which that player
// published through SetPlayerPing.
int RelayGameplayManager::GetPlayerPing(int playerId) const {
    if (playerId == Relay().CurrentPlayerActorNo()) return Relay().Ping();
    const wire::Table* properties = Relay().GetPlayerCustomProperties(playerId);
    return properties ? wire::FindOr(*properties, PlayerPing, kUnknownPingMilliseconds)
                      : kUnknownPingMilliseconds;
}

void RelayGameplayManager::SetPlayerPing(int playerId, int Ping) {
    WriteOwnProperty(playerId, PlayerPing, Ping);
}

bool RelayGameplayManager::IsPlayerMinimized(int playerId) const {
    const wire::Table* properties = Relay().GetPlayerCustomProperties(playerId);
    // The two defaults differ: no property table at all means minimized, but a table without the
    // flag means not minimized.
    return !properties || wire::FindOr(*properties, PlayerMinimize, false);
}

IntArray RelayGameplayManager::GetMinimizedPlayerIds() const {
    // Starts from the real players the relay lists, so an id outside that list is not returned
    // even though IsPlayerMinimized may be true for it.
    IntArray actors = Relay().GetRealPlayersActorNumbers();
    std::erase_if(actors, [this](int actor) { return !IsPlayerMinimized(actor); });
    return actors;
}

void RelayGameplayManager::SetPlayerMinimized(int playerId, bool isMinimize) {
    WriteOwnProperty(playerId, PlayerMinimize, isMinimize);
}

}  // namespace qo::ludo::networking

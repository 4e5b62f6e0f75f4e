#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ludo/gameplay/rules/positions.h"
#include "wire/bytes.h"

namespace qo::ludo::fsm {

/// Whatever the turn machine accepts with an event.
class IStateData {
public:
    virtual ~IStateData() = default;
    virtual void Dispose() {}
};

/// Shared, because a state may be ended, and drop its record, while a call further out still reads it.
using StateDataPtr = std::shared_ptr<IStateData>;

}  // namespace qo::ludo::fsm

namespace qo::ludo::gameplay {

/// The turn machine's states, as the room property "g_state" stores them.
enum class GameState {
    None = 0,
    GameStart = 1,
    TurnStart = 2,
    DiceRoll = 3,
    PawnSelect = 4,
    PawnMove = 5,
    TurnComplete = 6,
    GameComplete = 7,
    Idle = 8,
};
std::string_view NameOf(GameState state);

/// Why a player is removed from an online game.
enum class AbortReason : Byte { Inactivity = 0, LowPing = 1 };

/// The library that serialised records name. Every peer must write the same.
inline constexpr char kRecordLibrary[] = "Movra.Ludo, Version=1.0.0.0";

/// The elapsed time of a step that has no turn clock.
inline constexpr int kNoClock = -1;

/// The start or the end of a turn.
struct GameStateData : fsm::IStateData {
    GameStateData(int playerId, int elapsedTime, bool isResync)
        : PlayerId(playerId), ElapsedTime(elapsedTime), IsResync(isResync) {}

    int PlayerId;
    /// Whole seconds already spent of the seat's clock, or kNoClock.
    int ElapsedTime;
    /// It replays a state that was taken from the room.
    bool IsResync;
};

/// A roll, a roll that replaces one, or the start of the choice of a pawn.
struct DiceRollData : GameStateData {
    DiceRollData(int playerId, Byte diceValue, int elapsedTime, bool isAutoPlay, bool isResync)
        : GameStateData(playerId, elapsedTime, isResync), DiceValue(diceValue), IsAutoplay(isAutoPlay) {}

    Byte DiceValue;
    bool IsAutoplay;
};

/// A pawn's move.
struct PawnMoveData : GameStateData {
    PawnMoveData(int playerId, Byte pawnIndex, int tileIndex, Byte diceValue, int elapsedTime,
                 bool isAutoPlay, bool isResync)
        : GameStateData(playerId, elapsedTime, isResync),
          PawnIndex(pawnIndex),
          RelativeTileIndex(tileIndex),
          IsAutoplay(isAutoPlay),
          DiceValue(diceValue) {}

    Byte PawnIndex;
    /// Where the move ends on the pawn's own path, after any fling.
    int RelativeTileIndex;
    bool IsAutoplay;
    Byte DiceValue;
};

/// The end of a game.
struct GameCompleteData : fsm::IStateData {
    explicit GameCompleteData(std::vector<int> rankedPlayersList)
        : RankedPlayersList(std::move(rankedPlayersList)) {}
    void Dispose() override { RankedPlayersList.clear(); }

    /// First place first.
    std::vector<int> RankedPlayersList;
};

/// All that a client needs to rebuild a running online game. The maps are by player id.
struct ReSyncStateData : fsm::IStateData {
    BoardPositions PawnPositions;
    int CurrentPlayerTurn = 0;
    int ElapsedTurnTime = 0;
    std::vector<int> DisconnectedPlayers;
    std::vector<int> WonPlayers;
    Byte ConsecutiveSixCounts = 0;
    std::map<int, Byte> AutoMoveCount;
    std::map<int, bool> AutoPlayToggleValues;
    std::map<int, Byte> PlayerDiceValues;
    std::map<int, Byte> PlayersRecentlyMovedPawnIds;
    std::vector<Byte> ExtraDicePowerUpIndices;
    std::vector<int> TurnOrder;
    gameplay::GameState GameState = gameplay::GameState::None;
    int ExtraDiceOwner = 0;

    wire::Bytes ToBytes() const;
    /// Nothing for another record, or for one with a value that no game can have; then `refusal`, if
    /// given, says which.
    static std::optional<ReSyncStateData> FromBytes(wire::ByteSpan bytes, std::string* refusal = nullptr);
};

}  // namespace qo::ludo::gameplay

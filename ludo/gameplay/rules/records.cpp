/*
 * Converts a game snapshot to bytes and back. ToBytes lays the maps by player id out as flat
 * arrays in turn order, and SnapshotFormat writes them under fixed field names. FromBytes reads
 * the same layout, has IsSound check it, and only then rebuilds the maps. Both directions have to
 * agree on the order of seats and on four pawn positions for each, since the arrays themselves
 * carry no player ids.
 */
#include "ludo/gameplay/rules/records.h"

#include "wire/record.h"

namespace qo::ludo::gameplay {
namespace {

/// A snapshot as it travels. Its maps become arrays that run alongside `turnOrder`.
struct FlatSnapshot {
    wire::IntArray pawnPositions;
    int currentPlayerTurn = 0;
    int elapsedTurnTime = 0;
    wire::IntArray disconnectedPlayers;
    wire::IntArray wonPlayers;
    Byte consecutiveSixCounts = 0;
    wire::Bytes autoMoveCount;
    wire::Bytes autoPlayToggleValues;
    wire::Bytes playerDiceValues;
    wire::Bytes recentlyMovedPawnIds;
    wire::Bytes extraDicePowerUpIndices;
    wire::IntArray turnOrder;
    int gameState = 0;
    int extraDiceOwner = 0;

    // Guards the indexing and the enum cast in FromBytes: three seats, for example, need 12 pawn
    // positions and 3 entries in each of the other per-seat arrays. The lists of disconnected and
    // won players are not compared with the turn order. Idle is the upper bound for the state, so
    // a state numbered above it would be refused.
    bool IsSound() const {
        const size_t seats = turnOrder.size();
        const bool sizesFit = pawnPositions.size() == seats * kPawnsPerSeat &&
                              autoMoveCount.size() == seats && autoPlayToggleValues.size() == seats &&
                              playerDiceValues.size() == seats && recentlyMovedPawnIds.size() == seats;
        return sizesFit && std::ranges::all_of(pawnPositions, IsPosition) &&
               std::ranges::all_of(playerDiceValues, [](Byte value) { return value <= kSix; }) &&
               std::ranges::all_of(recentlyMovedPawnIds, IsPawnIndex) &&
               std::ranges::all_of(extraDicePowerUpIndices, IsOnPath) && gameState >= 0 &&
               gameState <= static_cast<int>(GameState::Idle);
    }
};

const wire::RecordFormat<FlatSnapshot>& SnapshotFormat() {
    // Built once, on the first call, and shared by reading and writing. Each name is tied to its
    // member here, so renaming a string changes the record while renaming a member does not.
    static const wire::RecordFormat<FlatSnapshot> format{
        "qo.ludo.gameplay.ReSyncStateData",
        kRecordLibrary,
        {{"_pawnPositions", &FlatSnapshot::pawnPositions},
         {"_currentPlayerTurn", &FlatSnapshot::currentPlayerTurn},
         {"_elapsedTurnTime", &FlatSnapshot::elapsedTurnTime},
         {"_disconnectedPlayers", &FlatSnapshot::disconnectedPlayers},
         {"_wonPlayers", &FlatSnapshot::wonPlayers},
         {"_consecutiveSixCounts", &FlatSnapshot::consecutiveSixCounts},
         {"_autoMoveCount", &FlatSnapshot::autoMoveCount},
         {"_autoPlayToggleValues", &FlatSnapshot::autoPlayToggleValues},
         {"_playerDiceValues", &FlatSnapshot::playerDiceValues},
         {"_playersRecentlyMovedPawnIds", &FlatSnapshot::recentlyMovedPawnIds},
         {"_extraDicePowerUpIndices", &FlatSnapshot::extraDicePowerUpIndices},
         {"_turnOrder", &FlatSnapshot::turnOrder},
         {"_gameState", &FlatSnapshot::gameState},
         {"_extraDiceOwner", &FlatSnapshot::extraDiceOwner}}};
    return format;
}

}  // namespace

std::string_view NameOf(GameState state) {
    switch (state) {
        case GameState::None: return "None";
        case GameState::GameStart: return "GameStart";
        case GameState::TurnStart: return "TurnStart";
        case GameState::DiceRoll: return "DiceRoll";
        case GameState::PawnSelect: return "PawnSelect";
        case GameState::PawnMove: return "PawnMove";
        case GameState::TurnComplete: return "TurnComplete";
        case GameState::GameComplete: return "GameComplete";
        case GameState::Idle: return "Idle";
    }
    return {};
}

wire::Bytes ReSyncStateData::ToBytes() const {
    FlatSnapshot flat{.currentPlayerTurn = CurrentPlayerTurn,
                      .elapsedTurnTime = ElapsedTurnTime,
                      .disconnectedPlayers = DisconnectedPlayers,
                      .wonPlayers = WonPlayers,
                      .consecutiveSixCounts = ConsecutiveSixCounts,
                      .extraDicePowerUpIndices = ExtraDicePowerUpIndices,
                      .turnOrder = TurnOrder,
                      .gameState = static_cast<int>(GameState),
                      .extraDiceOwner = ExtraDiceOwner};
    // Only players in TurnOrder are written; map entries for anyone else are dropped. A player
    // missing from a map gets a default that IsSound accepts, which keeps all the arrays the same
    // length in seats.
    for (const int actor : TurnOrder) {
        for (const int position : EntryOr(PawnPositions, actor, kAllInBase)) {
            flat.pawnPositions.push_back(position);
        }
        flat.autoMoveCount.push_back(EntryOr(AutoMoveCount, actor, 0));
        // Unlike the other defaults, a missing toggle counts as on and travels as 1.
        flat.autoPlayToggleValues.push_back(EntryOr(AutoPlayToggleValues, actor, true));
        // Zero stands in when there is no dice value, which is why IsSound checks only the upper
        // limit of 6.
        flat.playerDiceValues.push_back(EntryOr(PlayerDiceValues, actor, 0));
        flat.recentlyMovedPawnIds.push_back(EntryOr(PlayersRecentlyMovedPawnIds, actor, 0));
    }
    return SnapshotFormat().Write(std::move(flat));
}

std::optional<ReSyncStateData> ReSyncStateData::FromBytes(wire::ByteSpan bytes, std::string* refusal) {
    // The reader fills in `refusal` for bytes it cannot decode; the check below covers records
    // that decode but do not fit together.
    const std::optional<FlatSnapshot> flat = SnapshotFormat().Read(bytes, refusal);
    if (!flat) return std::nullopt;
    if (!flat->IsSound()) {
        if (refusal)
            *refusal = "its seats do not match its turn order, or it holds a value that no game can have";
        return std::nullopt;
    }

    ReSyncStateData data;
    data.CurrentPlayerTurn = flat->currentPlayerTurn;
    data.ElapsedTurnTime = flat->elapsedTurnTime;
    data.DisconnectedPlayers = flat->disconnectedPlayers;
    data.WonPlayers = flat->wonPlayers;
    data.ConsecutiveSixCounts = flat->consecutiveSixCounts;
    data.ExtraDicePowerUpIndices = flat->extraDicePowerUpIndices;
    data.TurnOrder = flat->turnOrder;
    data.GameState = static_cast<gameplay::GameState>(flat->gameState);
    data.ExtraDiceOwner = flat->extraDiceOwner;
    // Safe to index by seat because IsSound has matched every array to the turn order. An empty
    // turn order leaves the maps empty.
    for (size_t seat = 0; seat < flat->turnOrder.size(); ++seat) {
        const int actor = flat->turnOrder[seat];
        // Seat 2 takes the positions at 8 to 11. Indexing the map by actor creates the entry that
        // is copied into.
        std::copy_n(&flat->pawnPositions[seat * kPawnsPerSeat], kPawnsPerSeat,
                    data.PawnPositions[actor].begin());
        data.AutoMoveCount[actor] = flat->autoMoveCount[seat];
        data.AutoPlayToggleValues[actor] = flat->autoPlayToggleValues[seat] != 0;
        data.PlayerDiceValues[actor] = flat->playerDiceValues[seat];
        data.PlayersRecentlyMovedPawnIds[actor] = flat->recentlyMovedPawnIds[seat];
    }
    return data;
}

}  // namespace qo::ludo::gameplay

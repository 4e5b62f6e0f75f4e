/*
 * Resumes a game from a snapshot. Each start stores the snapshot, then ChangeState turns its
 * fields into the data that a live event would carry and feeds them to the state's own handlers or
 * straight to the table. The room version first restores players, pawns, dice and power-ups; the
 * master version goes directly to the open step. The snapshot lives only until OnEnd.
 */
#include "ludo/gameplay/fsm/resync_states.h"

#include "engine/core/log.h"
#include "framework/text/string_color_extension.h"

namespace qo::ludo::fsm {
namespace {

using gameplay::Byte;
using gameplay::EntryOr;
using Stored = gameplay::GameState;

constexpr Byte kAssumedDiceValue = 1;
constexpr Byte kAssumedPawnIndex = 1;

std::string Describe(const gameplay::ReSyncStateData& snapshot) {
    return fmt::format("Resync currentPlayer: {} elapsedTime: {} currentState: {}",
                       snapshot.CurrentPlayerTurn, snapshot.ElapsedTurnTime, NameOf(snapshot.GameState));
}

}  // namespace

void BaseResyncState::OnStart(StateDataPtr data) {
    if (!data) return;
    BaseState::OnStart(data);
    // Data of another type leaves this empty, which the derived states test before going on.
    _resyncData = std::dynamic_pointer_cast<gameplay::ReSyncStateData>(data);
}

void BaseResyncState::OnEnd() {
    GameState::OnEnd();
    // The state object is pooled and may start again, so it must not keep the old snapshot.
    _resyncData.reset();
}

// This and the next two builders dereference the snapshot, so they may be called only while one is
// held.
std::shared_ptr<gameplay::GameStateData> BaseResyncState::GetGameStateData() const {
    return std::make_shared<gameplay::GameStateData>(_resyncData->CurrentPlayerTurn,
                                                     _resyncData->ElapsedTurnTime, false);
}

std::shared_ptr<gameplay::DiceRollData> BaseResyncState::GetDiceRollData() const {
    const int player = _resyncData->CurrentPlayerTurn;
    // A missing entry counts as 0, and both are raised to 1; a stored 4 stays 4.
    const Byte dice = std::max(EntryOr(_resyncData->PlayerDiceValues, player, 0), kAssumedDiceValue);
    return std::make_shared<gameplay::DiceRollData>(player, dice, _resyncData->ElapsedTurnTime, false, true);
}

std::shared_ptr<gameplay::PawnMoveData> BaseResyncState::GetPawnMoveData() const {
    const int player = _resyncData->CurrentPlayerTurn;
    const Byte pawn = EntryOr(_resyncData->PlayersRecentlyMovedPawnIds, player, kAssumedPawnIndex);
    const auto pawns = _resyncData->PawnPositions.find(player);
    // Tested before the position is read, as the pawn number serves as an index into the player's
    // pawns.
    if (pawns == _resyncData->PawnPositions.end() || !gameplay::IsPawnIndex(pawn)) {
        engine::Log::Error("The snapshot has no position for pawn {} of player {}", pawn, player);
        return nullptr;
    }
    // Takes the dice value from GetDiceRollData so that the same minimum of 1 applies.
    return std::make_shared<gameplay::PawnMoveData>(player, pawn, pawns->second[pawn],
                                                    GetDiceRollData()->DiceValue,
                                                    _resyncData->ElapsedTurnTime, false, true);
}

void RoomResyncState::OnStart(StateDataPtr data) {
    BaseResyncState::OnStart(data);
    // A local copy keeps the snapshot alive through the table calls, even if one of them ends this
    // state and clears _resyncData.
    const auto snapshot = _resyncData;
    if (!snapshot) return;
    engine::Log::Info("{}", StringColorExtension::ToGreen(Describe(*snapshot)));
    Table().ResyncPlayers(snapshot->WonPlayers, snapshot->DisconnectedPlayers);
    Table().ResyncPlayerPawnPositions(snapshot->PawnPositions);
    Table().ResyncPlayerDiceValues(snapshot->PlayerDiceValues);
    Table().ResyncExtraDiceIndices(snapshot->ExtraDiceOwner, snapshot->ExtraDicePowerUpIndices);
    // An empty member means the state was ended meanwhile, so the snapshot's step must no longer
    // be entered.
    if (_resyncData) ChangeState(snapshot->GameState);
}

// The data is built before the handler runs, because entering the next state ends this one and
// clears the snapshot. Without a usable pawn move, or for a state not listed, it stays here and
// waits for the next event.
void RoomResyncState::ChangeState(Stored state) {
    switch (state) {
        case Stored::TurnStart: return OnTurnStart(GetGameStateData());
        case Stored::DiceRoll: return OnDiceRoll(GetDiceRollData());
        case Stored::PawnSelect: return OnPawnSelectStartEvent(GetDiceRollData());
        case Stored::PawnMove:
            if (const auto move = GetPawnMoveData()) OnPawnMove(move);
            return;
        case Stored::TurnComplete: return OnTurnComplete(GetGameStateData());
        default: return;
    }
}

void MasterSwitchResyncState::OnStart(StateDataPtr data) {
    BaseResyncState::OnStart(data);
    if (!_resyncData) return;
    engine::Log::Info("{}", StringColorExtension::ToOrange("Master " + Describe(*_resyncData)));
    ChangeState(_resyncData->GameState);
}

// Unlike the room version, an open roll or pawn move is handed to the table with its stored values
// instead of entering the state for it.
void MasterSwitchResyncState::ChangeState(Stored state) {
    switch (state) {
        case Stored::TurnStart: return OnTurnStart(GetGameStateData());
        case Stored::DiceRoll: {
            const auto roll = GetDiceRollData();
            return Table().MasterResyncDiceRoll(roll->PlayerId, roll->DiceValue);
        }
        case Stored::PawnSelect: return OnPawnSelectStartEvent(GetDiceRollData());
        case Stored::PawnMove:
            if (const auto move = GetPawnMoveData()) {
                Table().MasterResyncPawnMovement(move->PlayerId, move->PawnIndex, move->RelativeTileIndex,
                                                 move->DiceValue);
            }
            return;
        default: return;
    }
}

}  // namespace qo::ludo::fsm

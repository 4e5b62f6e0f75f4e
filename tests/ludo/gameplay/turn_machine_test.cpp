/*
 * Feeds the turn state machine short strings of events and compares what it tells the table to do.
 * Play turns each letter into one call on a fresh machine, NotingTable writes the resulting
 * actions down in order, and the tests compare the whole text. An event that the machine ignores
 * therefore shows as a missing note.
 */
#include <gtest/gtest.h>

#include "engine/core/type_name.h"
#include "ludo/gameplay/fsm/resync_states.h"

namespace qo::ludo::fsm {
namespace {

using namespace gameplay;
using Stored = gameplay::GameState;

/// Writes down the visible actions.
struct NotingTable : ITable {
    void TurnStart(int player, int elapsed) override {
        notes += fmt::format("start {} {};", player, elapsed);
    }
    void TurnComplete(int player) override { notes += fmt::format("end {};", player); }
    void StopAllTurns() override { notes += "pause;"; }
    void RollPlayerDice(int, Byte value, bool, bool) override { notes += fmt::format("roll {};", value); }
    void StartPawnSelection(int, int, Byte value) override { notes += fmt::format("choose {};", value); }
    void StartPawnMovement(int, Byte pawn, int tile, bool, Byte, bool) override {
        notes += fmt::format("move {} {};", pawn, tile);
    }
    void StopGame(const std::vector<int>&) override { notes += "over;"; }
    // Calls with an empty body leave no note, so these tests do not notice when they come or how
    // often.
    void SetGameState(Stored) override {}
    void ResyncPlayers(const std::vector<int>&, const std::vector<int>&) override {}
    void ResyncPlayerPawnPositions(const BoardPositions&) override { notes += "place;"; }
    void ResyncPlayerDiceValues(const std::map<int, Byte>&) override {}
    void ResyncExtraDiceIndices(int, const std::vector<Byte>&) override {}
    void MasterResyncDiceRoll(int, Byte value) override { notes += fmt::format("finish roll {};", value); }
    void MasterResyncPawnMovement(int, Byte, int tile, Byte) override {
        notes += fmt::format("finish move {};", tile);
    }

    std::string notes;
};

/// Feeds a new machine one event for each letter, and gives what it showed.
std::string Play(std::string_view events, Stored snapshotState = Stored::None) {
    const auto turn = std::make_shared<GameStateData>(1, 0, false);
    const auto roll = [](Byte value, bool isAutoplay) {
        return std::make_shared<DiceRollData>(1, value, 0, isAutoplay, false);
    };
    // The snapshot is about player 2 at 7 seconds, while the other events are about player 1 at 0,
    // so a note tells which of them a turn start came from.
    const auto snapshot = std::make_shared<ReSyncStateData>();
    snapshot->CurrentPlayerTurn = 2;
    snapshot->ElapsedTurnTime = 7;
    snapshot->PawnPositions[2] = {10, 20, 30, 40};
    snapshot->GameState = snapshotState;

    NotingTable table;
    GameStateContext machine;
    // The states act through this pointer, so it is set before the first state is entered. The
    // table is declared before the machine and so outlives it.
    machine._gameManager = &table;
    machine.ChangeState<GameStartState>();
    for (const char event : events) {
        switch (event) {
            case 'T': machine.OnTurnStart(turn); break;
            case 'E': machine.OnTurnComplete(turn); break;
            case 'R': machine.OnDiceRoll(roll(3, false)); break;
            case 'A': machine.OnDiceRoll(roll(5, true)); break;
            case 'U': machine.OnUndoRoll(roll(6, false)); break;
            case 'C': machine.OnPawnSelectStartEvent(roll(3, false)); break;
            case 'M': machine.OnPawnMove(std::make_shared<PawnMoveData>(1, 0, 9, 3, -1, false, false)); break;
            case 'P': machine.OnRoomPaused(turn); break;
            case 'S': machine.OnRoomResync(snapshot); break;
            case 'W': machine.OnMasterSwitched(snapshot); break;
            default: machine.OnGameCompleted(std::make_shared<GameCompleteData>(std::vector{1, 2}));
        }
    }
    machine.Dispose();
    return table.notes;
}

TEST(TurnMachine, ShowsEventsInTheirPlaceAndIgnoresTheRest) {
    EXPECT_EQ(Play("TRCMET"), "start 1 0;roll 3;choose 3;move 0 9;end 1;start 1 0;");
    // The first R, M and E come before any turn and do nothing. After T the second T and the M are
    // ignored, one R counts, U replaces the roll with 6, and one C and one M count.
    EXPECT_EQ(Play("RMETTMRRUCCRTMM"), "start 1 0;roll 3;roll 6;choose 3;move 0 9;");
    EXPECT_EQ(Play("TPTRMEP"), "start 1 0;pause;pause;");
    EXPECT_EQ(Play("TXPSWTX"), "start 1 0;over;");
}

TEST(TurnMachine, DoesNotReplayARollThatCameToRestBeforeItsEchoUnlessAutoPlayBeatIt) {
    EXPECT_EQ(Play("TCR"), "start 1 0;choose 3;");
    // A choice that comes before the roll's echo is held back, or "choose 3" would stand here too.
    // The player's own echo releases it without a second roll, while an automatic roll drops it
    // and is shown.
    EXPECT_EQ(Play("TCA"), "start 1 0;roll 5;");
}

TEST(TurnMachine, PicksUpFromASnapshot) {
    EXPECT_EQ(Play("S", Stored::TurnStart), "place;start 2 7;");
    EXPECT_EQ(Play("S", Stored::DiceRoll), "place;roll 1;");
    // The tile 20 is the snapshot's position for pawn 1 of player 2.
    EXPECT_EQ(Play("S", Stored::PawnMove), "place;move 1 20;");
    EXPECT_EQ(Play("ST", Stored::GameStart), "place;start 1 0;");
    // A new master finishes the step under way and does not place the pawns again, as a resync
    // does. The choice then follows as usual.
    EXPECT_EQ(Play("WC", Stored::DiceRoll), "finish roll 1;choose 3;");
    EXPECT_EQ(Play("W", Stored::PawnMove), "finish move 20;");
    EXPECT_EQ(Play("W", Stored::TurnComplete), "");
}

}  // namespace
}  // namespace qo::ludo::fsm

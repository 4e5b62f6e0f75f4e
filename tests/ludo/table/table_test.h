#pragma once

#include <string>
#include <vector>

#include "ludo/gameplay/board/board_tile.h"
#include "ludo/gameplay/board/pawn.h"
#include "ludo/gameplay/seats/dice.h"
#include "ludo/gameplay/seats/player.h"
#include "ludo/gameplay/seats/player_manager.h"
#include "tests/ludo/table/shown_table.h"
#include "tests/support/test_host.h"

namespace qo::ludo::testing_support {

/// The script that gets from the main menu into a game, or into matchmaking, with those toggles on.
std::string SetUpScript(const std::string& menuButton, const std::vector<std::string>& toggles);

/// Plays Ludo through its own screens, with loaded dice and pawns put where a case needs them.
/// Seats are numbered 1 to 4, as on the screen.
class TableTest : public testing::Test {
protected:
    /// Starts the module first, if need be.
    void ChooseGame(const std::string& menuButton, const std::vector<std::string>& toggles = {});
    void StartOffline(const std::string& menuButton, const std::vector<std::string>& toggles = {});

    static gameplay::Player& Seat(int seat);
    static void Place(int seat, const gameplay::SeatPositions& positions);
    /// Its next values; afterwards it rolls ones.
    static void LoadDice(int seat, std::vector<int> values);
    /// Waits for the seat's turn, and taps its dice.
    void Roll(int seat, int value);
    /// Rolls, taps the pawn unless it moves by itself, and waits until it has landed.
    void Move(int seat, int value, int pawn);
    /// The seat whose turn it is once the table has come to rest; only for seats played on this device.
    int NextToRoll();
    ShownTable Shown() { return ShownTable(host.Run("dump")); }
    /// The paths of that player's requests that contain `part`.
    std::vector<std::string> Requests(std::string_view part, const std::string& player = "1");

    support::TestHost host;
};

}  // namespace qo::ludo::testing_support

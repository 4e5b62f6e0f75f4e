/*
 * Turns taps, waits and loaded dice into turns on a running Ludo table. A case first gets a game
 * going through the menu script, then puts pawns where it needs them, then rolls and moves.
 * Waiting goes through the host, while seats, pawns and dice are reached directly in the player
 * manager, so a game has to be running before a seat is asked for.
 */
#include "tests/ludo/table/table_test.h"

namespace qo::ludo::testing_support {

using namespace gameplay;

std::string SetUpScript(const std::string& menuButton, const std::vector<std::string>& toggles) {
    std::string script = fmt::format("until \"{0}\"\nwait 0.6\ntap \"{0}\"\nwait 0.6\n", menuButton);
    for (const std::string& toggle : toggles) script += fmt::format("tap \"Toggle-{}\"\n", toggle);
    return script + "tap \"Button-Start\"\n";
}

void TableTest::ChooseGame(const std::string& menuButton, const std::vector<std::string>& toggles) {
    if (host.options.game.empty()) host.Start("ludo");
    host.Run(SetUpScript(menuButton, toggles));
}

void TableTest::StartOffline(const std::string& menuButton, const std::vector<std::string>& toggles) {
    ChooseGame(menuButton, toggles);
    host.Until("Dice 1");
}

Player& TableTest::Seat(int seat) {
    return *PlayerManager::Instance()->players.at(static_cast<size_t>(seat - 1));
}

void TableTest::Place(int seat, const SeatPositions& positions) {
    Seat(seat).ReSyncPawnsPositions(positions);
}

void TableTest::LoadDice(int seat, std::vector<int> values) {
    // The position in the list lives inside the lambda, so each loaded seat counts its own rolls.
    Seat(seat).dice->drawValue = [values = std::move(values), next = size_t{0}]() mutable {
        return next < values.size() ? values[next++] : 1;
    };
}

void TableTest::Roll(int seat, int value) {
    // The debug roll, since a loaded dice still gives its fifth-roll six.
    PlayerManager::Instance()->SetDiceDebugValue(value);
    host.TapWhenReady(fmt::format("Dice {}", seat));
    PlayerManager::Instance()->SetDiceDebugValue(0);
}

void TableTest::Move(int seat, int value, int pawn) {
    const Pawn& mover = *Seat(seat).GetPawn(pawn);
    Roll(seat, value);
    if (Seat(seat).PossiblePawnsThatCanBeMoved(value).size() > 1) {
        host.Until([&] { return mover.highlight->IsActive(); }, 5);
        host.TapAt(mover.GetObject().Position());
    }
    // The start has to be seen first: right after the tap the pawn may still stand, and the second
    // wait alone would end at once.
    host.Until([&] { return mover.IsMoving(); }, 5);
    host.Until([&] { return !mover.IsMoving(); }, 5);
}

int TableTest::NextToRoll() {
    int seat = 0;
    // The seat steps on with every check, 1, 2, 3, 4 and back to 1, so the wait ends on the one
    // whose arrow shows.
    host.Until([&] { return Seat(seat = seat % 4 + 1).dice->arrowObject->IsActive(); }, 10);
    return seat;
}

std::vector<std::string> TableTest::Requests(std::string_view part, const std::string& player) {
    std::vector<std::string> paths;
    for (const services::JournalEntry& entry : host.Services().GetJournal().Entries()) {
        if (entry.player == player && entry.name.find(part) != std::string::npos) paths.push_back(entry.name);
    }
    return paths;
}

}  // namespace qo::ludo::testing_support

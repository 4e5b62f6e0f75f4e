// Turns opening lines into the engine's book, checking every move:
//   chess-book < chess/tools/opening_lines.txt > resources/text/Book.txt

#include <iostream>
#include <map>

#include <fmt/core.h>

#include "chess/bitboard/move_utility.h"
#include "chess/bitboard/opening_book.h"
#include "engine/core/parse_number.h"

namespace {

using namespace Chess::Core;
using namespace chess::text;

/// Play counts by position and move.
using Book = std::map<std::string, std::map<std::string, int>>;

// Plays one line from the start position and adds its weight to each recommended move. The line
// must hold at least one word, which main ensures by skipping blank ones.
void AddLine(Book& book, std::string_view line) {
    auto words = Split(line, ' ');
    std::erase(words, "");
    const std::optional<int> weight = engine::ParseNumber<int>(words.front());
    if (!weight || *weight <= 0) throw std::invalid_argument("a line starts with its weight");

    Board board;
    board.LoadStartPosition();
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::string_view name = words[i];
        // A move marked with '?' is played on the board but not entered in the book, so a line can
        // show the reply to it.
        const bool recommended = !name.ends_with('?');
        if (!recommended) name.remove_suffix(1);

        const Move move = MoveUtility::GetMoveFromSAN(board, name);
        // Turning the move back into its name catches any spelling that the parser accepts but
        // that isn't the exact one.
        if (move.IsNull() || MoveUtility::GetMoveNameSAN(move, board) != name) {
            throw std::invalid_argument(fmt::format("'{}' is not the exact name of a legal move", name));
        }
        // The key is taken before the move is made, as the book maps a position to the moves from
        // it. Lines with weights 3 and 2 that share a move here add up to 5.
        if (recommended) book[OpeningBook::KeyOf(board)][MoveUtility::GetMoveNameUCI(move)] += *weight;
        board.MakeMove(move);
    }
}

}  // namespace

int main() {
    Book book;
    std::string text;
    for (int number = 1; std::getline(std::cin, text); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        const std::string_view line = Trim(std::string_view(text).substr(0, text.find('#')));
        try {
            if (!line.empty()) AddLine(book, line);
        } catch (const std::invalid_argument& error) {
            fmt::print(stderr, "line {}: {}\n", number, error.what());
            // The book is printed after the loop, so a bad line leaves standard output empty.
            return 1;
        }
    }

    fmt::print("Made by chess-book from chess/tools/opening_lines.txt; edit that file.\n");
    for (const auto& [key, moves] : book) {
        fmt::print("pos {}\n", key);
        for (const auto& [move, count] : moves) fmt::print("{} {}\n", move, count);
    }
}

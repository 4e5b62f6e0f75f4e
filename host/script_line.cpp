/*
 * Cuts a line into words when it is built, and turns a word into a number or a place only when a
 * command asks for it.
 */
#include "host/script_line.h"

#include <iomanip>
#include <optional>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/parse_number.h"
#include "host/errors.h"

namespace host {
namespace {

constexpr double kLargestAmount = 1e6;

// Both comparisons have to hold, so NaN is refused too.
double NumberWithin(const std::string& word, double lowest, double highest) {
    const std::optional<double> number = engine::ParseNumber<double>(word);
    if (number && *number >= lowest && *number <= highest) return *number;
    throw ScriptError(fmt::format("'{}' is not a number from {} to {}", word, lowest, highest));
}

}  // namespace

ScriptLine::ScriptLine(int number, std::string text) : number_(number), text_(std::move(text)) {
    std::istringstream stream(text_);
    // A # begins a comment only where a word would start: `a#b` stays whole, and so does a quoted
    // "#1". Skipping blanks first keeps trailing ones from making an empty word.
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words_.emplace_back())))
            throw ScriptError(Describe("a quote is not closed"));
    }
}

double ScriptLine::Amount(size_t argument) const {
    return NumberWithin(Text(argument), 0, kLargestAmount);
}

engine::Vec2 ScriptLine::Place(size_t argument) const {
    return {NumberWithin(Text(argument), 0, 1), NumberWithin(Text(argument + 1), 0, 1)};
}

std::string ScriptLine::Describe(const std::string& problem) const {
    // Drops the indentation. The line must hold more than blanks, or substr would throw
    // std::out_of_range.
    return fmt::format("line {}: {}: {}", number_, text_.substr(text_.find_first_not_of(" \t")), problem);
}

}  // namespace host

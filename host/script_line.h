#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace host {

/// One line of a script, cut into its command and arguments. What reads an argument throws ScriptError
/// if it is not of that kind.
class ScriptLine {
public:
    /// Throws ScriptError for a quote that is not closed.
    ScriptLine(int number, std::string text);

    bool IsBlank() const { return words_.empty(); }
    const std::string& Command() const { return words_.front(); }
    size_t ArgumentCount() const { return words_.size() - 1; }

    const std::string& Text(size_t argument) const { return words_.at(argument + 1); }
    /// Not negative, and not absurdly large.
    double Amount(size_t argument) const;
    /// This argument and the next.
    engine::Vec2 Place(size_t argument) const;

    /// `problem`, after this line's number and text.
    std::string Describe(const std::string& problem) const;

private:
    int number_;
    std::string text_;
    std::vector<std::string> words_;
};

}  // namespace host

#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "host/hand.h"
#include "host/script_line.h"

namespace host {

/// Carries out script commands on a session. A command that fails throws ScriptError.
/// Once the session is over, the rest of a script is passed over.
class ScriptPlayer {
public:
    /// `dump` and `echo` write to `output`.
    ScriptPlayer(Session& session, std::ostream& output);

    /// Plays a whole script.
    void Play(std::string_view script);
    /// Plays the next line of a script that comes bit by bit. A `repeat` block waits for its `end`.
    void Feed(std::string text);
    /// There are no more lines.
    void Finish();

    Hand& GetHand() { return hand_; }

private:
    struct Command;
    static const Command kCommands[];

    void Execute(std::span<const ScriptLine> lines);
    void Execute(const ScriptLine& line);
    void Until(const std::string& text, double seconds);
    void Tap(const std::string& nameOrText);
    void SwitchNetwork(const std::string& state);
    void Monkey(double seconds, bool stays);
    /// `stay` is the word that asks for this form.
    void MonkeyThatStays(double seconds, const std::string& stay);
    void Respond(double seconds, const std::string& namePrefixes);
    void Shoot(const std::string& file);

    Session& session_;
    std::ostream& output_;
    Hand hand_;
    /// Apart from the game's, so that a monkey's choices do not change what the game deals.
    engine::RandomSource monkeyChance_;
    int lineNumber_ = 0;
    std::vector<ScriptLine> waiting_;
    int openBlocks_ = 0;
};

}  // namespace host

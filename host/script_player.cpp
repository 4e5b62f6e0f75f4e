/*
 * Plays script commands against a session. Feed numbers and parses each line and holds it back
 * while a repeat is open; when the blocks balance, the whole batch is executed, with nested
 * repeats played by recursion and other commands looked up in kCommands. A command reports a
 * problem as a bare ScriptError, and Execute adds the line to it. Whoever calls Feed directly must
 * end with Finish, which is what notices a repeat that was never closed.
 */
#include "host/script_player.h"

#include <ostream>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/frames.h"
#include "engine/device/device.h"
#include "host/errors.h"
#include "host/monkey.h"
#include "host/screen_reader.h"
#include "host/session.h"

namespace host {
namespace {

using engine::Time::FramesIn;

constexpr double kDefaultPatienceSeconds = 60;
constexpr double kReactionSeconds = 0.3;

// Gives 1 for `repeat`, -1 for `end` and 0 for the rest, so that a running sum is the depth.
int NestingChange(const ScriptLine& line) {
    return (line.Command() == "repeat") - (line.Command() == "end");
}

/// The lines between the `repeat` that opens `lines` and its `end`.
std::span<const ScriptLine> BlockBody(std::span<const ScriptLine> lines) {
    // For repeat, tap, repeat, wait, end, end the depth goes 1, 2, 2, 1, 0 and stops at index 5,
    // so the body is the four lines from index 1. The blocks must balance, as Feed ensures, or the
    // index would run past the lines.
    size_t end = 0;
    for (int depth = 1; depth > 0;) depth += NestingChange(lines[++end]);
    return lines.subspan(1, end - 1);
}

int RepeatCount(const ScriptLine& line) {
    try {
        // Thrown inside the try on purpose: the handler below adds the line to this message as
        // well as to those from Amount.
        if (line.ArgumentCount() != 1) throw ScriptError("write it as: repeat COUNT");
        // A fraction is cut off: 2.9 plays two rounds, and 0.5 plays none. The limit in Amount
        // keeps the value within an int.
        return static_cast<int>(line.Amount(0));
    } catch (const ScriptError& error) {
        throw ScriptError(line.Describe(error.what()));
    }
}

}  // namespace

/// One form of a command.
struct ScriptPlayer::Command {
    std::string_view name;
    /// A word for each argument.
    std::vector<std::string_view> arguments;
    // A plain function pointer, so the entries in kCommands can't capture anything and get the
    // player passed in.
    void (*run)(ScriptPlayer&, const ScriptLine&);
};

// clang-format off
const ScriptPlayer::Command ScriptPlayer::kCommands[] = {
    {"wait", {"SECONDS"}, [](auto& player, auto& line) { player.hand_.Rest(line.Amount(0)); }},
    {"until", {"\"TEXT\""}, [](auto& player, auto& line) { player.Until(line.Text(0), kDefaultPatienceSeconds); }},
    {"until", {"\"TEXT\"", "SECONDS"}, [](auto& player, auto& line) { player.Until(line.Text(0), line.Amount(1)); }},
    {"tap", {"\"NAME\""}, [](auto& player, auto& line) { player.Tap(line.Text(0)); }},
    {"tap", {"X", "Y"}, [](auto& player, auto& line) { player.hand_.Tap(line.Place(0)); }},
    {"drag", {"X1", "Y1", "X2", "Y2", "SECONDS"},
        [](auto& player, auto& line) { player.hand_.Drag(line.Place(0), line.Place(2), line.Amount(4)); }},
    {"down", {"X", "Y"}, [](auto& player, auto& line) { player.hand_.Down(line.Place(0)); }},
    {"move", {"X", "Y"}, [](auto& player, auto& line) { player.hand_.Move(line.Place(0)); }},
    {"up", {}, [](auto& player, auto&) { player.hand_.Up(); }},
    {"key", {"NAME"}, [](auto& player, auto& line) { player.hand_.Strike(line.Text(0)); }},
    {"type", {"\"TEXT\""}, [](auto& player, auto& line) { player.hand_.Type(line.Text(0)); }},
    {"away", {"SECONDS"}, [](auto& player, auto& line) { player.session_.StayAway(FramesIn(line.Amount(0))); }},
    {"network", {"on|off"}, [](auto& player, auto& line) { player.SwitchNetwork(line.Text(0)); }},
    {"latency", {"MS"}, [](auto&, auto& line) { engine::Device::SetAddedLatency(line.Amount(0) / 1000); }},
    {"monkey", {"SECONDS"}, [](auto& player, auto& line) { player.Monkey(line.Amount(0), false); }},
    {"monkey", {"SECONDS", "stay"}, [](auto& player, auto& line) { player.MonkeyThatStays(line.Amount(0), line.Text(1)); }},
    {"respond", {"SECONDS", "\"NAME|NAME\""},
        [](auto& player, auto& line) { player.Respond(line.Amount(0), line.Text(1)); }},
    {"dump", {}, [](auto& player, auto&) { player.output_ << screen_reader::Dump() << std::endl; }},
    {"shot", {"FILE.png"}, [](auto& player, auto& line) { player.Shoot(line.Text(0)); }},
    {"echo", {"\"TEXT\""}, [](auto& player, auto& line) { player.output_ << line.Text(0) << std::endl; }},
};
// clang-format on

ScriptPlayer::ScriptPlayer(Session& session, std::ostream& output)
    : session_(session), output_(output), hand_(session), monkeyChance_(~session.Seed()) {}

void ScriptPlayer::Play(std::string_view script) {
    // Line numbers in messages start again at 1 for each script.
    lineNumber_ = 0;
    std::istringstream lines{std::string(script)};
    for (std::string text; std::getline(lines, text);) Feed(text);
    Finish();
}

void ScriptPlayer::Feed(std::string text) {
    // Counted before parsing, so blank lines and comments count too and the numbers match the
    // file.
    ScriptLine line(++lineNumber_, std::move(text));
    if (line.IsBlank()) return;
    // Checked before the depth changes, so a stray `end` leaves the player as it was.
    if (openBlocks_ + NestingChange(line) < 0) throw ScriptError(line.Describe("there is no repeat to end"));
    openBlocks_ += NestingChange(line);
    waiting_.push_back(std::move(line));
    // Emptied before it runs, so that a batch that throws is not played again with the next line.
    // The moved-out vector lives until Execute returns, which keeps its span valid.
    if (openBlocks_ == 0) Execute(std::exchange(waiting_, {}));
}

void ScriptPlayer::Finish() {
    if (std::exchange(openBlocks_, 0) == 0) return;
    // Balanced batches have already been taken out, so the first waiting line is the outermost
    // open repeat. Clearing both members first leaves the player ready for another script.
    throw ScriptError(std::exchange(waiting_, {}).front().Describe("it has no end"));
}

void ScriptPlayer::Execute(std::span<const ScriptLine> lines) {
    // Once the session is over, the remaining lines are dropped without an error.
    while (!lines.empty() && !session_.IsOver()) {
        if (lines.front().Command() == "repeat") {
            const std::span<const ScriptLine> body = BlockBody(lines);
            for (int round = RepeatCount(lines.front()); round > 0; --round) Execute(body);
            // Two more than the body, for the `repeat` and its `end`.
            lines = lines.subspan(body.size() + 2);
        } else {
            Execute(lines.front());
            lines = lines.subspan(1);
        }
    }
}

void ScriptPlayer::Execute(const ScriptLine& line) {
    std::string forms;
    for (const Command& command : kCommands) {
        if (command.name != line.Command()) continue;
        // The number of arguments chooses among forms of one name. Forms that don't fit are
        // gathered for the message: a bare `until` gives `write it as: until "TEXT", or: until
        // "TEXT" SECONDS`.
        if (command.arguments.size() == line.ArgumentCount()) {
            try {
                return command.run(*this, line);
            } catch (const ScriptError& error) {
                throw ScriptError(line.Describe(error.what()));
            }
        }
        forms += fmt::format("{} {}", forms.empty() ? "write it as:" : ", or:", command.name);
        for (const std::string_view argument : command.arguments) forms += fmt::format(" {}", argument);
    }
    throw ScriptError(line.Describe(forms.empty() ? "there is no such command" : forms));
}

// Looks before each frame and once more after the last, so a text already visible costs no frame,
// and one that appears in the final frame still counts. A session that ends meanwhile is no error.
void ScriptPlayer::Until(const std::string& text, double seconds) {
    for (int framesLeft = FramesIn(seconds); !screen_reader::Shows(text) && !session_.IsOver();
         --framesLeft) {
        if (framesLeft == 0)
            throw ScriptError(fmt::format("not seen in {} s; {}", seconds, screen_reader::Summary()));
        session_.RunFrame();
    }
}

void ScriptPlayer::Tap(const std::string& nameOrText) {
    const std::optional<engine::Vec2> place = screen_reader::Locate(nameOrText);
    if (!place) throw ScriptError("nothing visible has that name or text; " + screen_reader::Summary());
    hand_.Tap(*place);
}

void ScriptPlayer::SwitchNetwork(const std::string& state) {
    // Checked because the comparison below would take a misspelt word for "off".
    if (state != "on" && state != "off") throw ScriptError("the network is either on or off");
    MovraSetReachable(session_.Module(), state == "on");
}

void ScriptPlayer::MonkeyThatStays(double seconds, const std::string& stay) {
    // kCommands matches only the number of arguments, so the word itself is checked here.
    if (stay != "stay") throw ScriptError("write it as: monkey SECONDS, or: monkey SECONDS stay");
    Monkey(seconds, true);
}

void ScriptPlayer::Monkey(double seconds, bool stays) {
    // Moves differ in length, so the end is set as a frame and not as a number of moves. A move
    // begun before it is played to its end.
    const std::int64_t lastFrame = engine::Time::FrameCount() + FramesIn(seconds);
    while (engine::Time::FrameCount() < lastFrame && !session_.IsOver()) {
        PlayMonkeyMove(hand_, monkeyChance_, stays);
        // What a player does who is put out of the game: opens it again.
        if (stays && session_.HasQuit()) session_.Reopen();
    }
}

void ScriptPlayer::Respond(double seconds, const std::string& namePrefixes) {
    std::vector<std::string> prefixes;
    std::istringstream list(namePrefixes);
    // `Play|Next` gives two prefixes. An empty one, as in `Play||Next`, begins every name and so
    // lets all controls through.
    for (std::string prefix; std::getline(list, prefix, '|');) prefixes.push_back(prefix);

    const std::int64_t lastFrame = engine::Time::FrameCount() + FramesIn(seconds);
    while (engine::Time::FrameCount() < lastFrame && !session_.IsOver()) {
        // Read again each round, as a tap may have changed the screen.
        const std::vector<engine::Vec2> places = screen_reader::ControlPlaces(prefixes);
        if (!places.empty()) hand_.Tap(monkeyChance_.Pick(places));
        // Rests even when nothing was tapped, so that frames pass and the loop comes to its end.
        hand_.Rest(kReactionSeconds);
    }
}

void ScriptPlayer::Shoot(const std::string& file) {
    if (!session_.SaveScreenshot(file)) throw ScriptError("the picture could not be saved");
}

}  // namespace host

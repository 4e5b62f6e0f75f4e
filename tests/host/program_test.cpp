/*
 * Runs the whole host program inside the test process, from its arguments to its exit status. Run
 * adds a data folder and a services address, calls RunProgram and returns the status with both
 * output streams. Play puts a script and the probe scene on top of that. The tests then tell three
 * endings apart: not started, failed and finished, and they check which stream the text went to.
 */
#include "host/program.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/device/files.h"
#include "tests/host/probe_scene.h"
#include "tests/support/test_host.h"

namespace host {
namespace {

using testing::HasSubstr;
using Arguments = std::vector<std::string>;

// What a script echoes or dumps lands in output. Messages of the host and logged exceptions land
// in report.
struct Outcome {
    ExitStatus status;
    std::string output;
    std::string report;
};

class ProgramTest : public testing::Test {
protected:
    /// With a fresh data folder.
    Outcome Run(Arguments arguments) {
        // The counter makes the folders data1, data2 and so on, so a click count saved by one run
        // is not found by the next run of the same test.
        arguments.insert(arguments.end(), {"--data", Path("data" + std::to_string(++runs_)), "--services",
                                           support::OwnLoopbackAddress()});
        std::ostringstream output;
        std::ostringstream report;
        const ExitStatus status = RunProgram(std::move(arguments), output, report);
        return {status, output.str(), report.str()};
    }

    // The scene is registered for each run, since a registration serves the next module. The
    // caller's arguments come before the game's name, which the parser accepts.
    Outcome Play(const std::string& script, Arguments arguments = {}) {
        support::RegisterProbeScene();
        arguments.insert(arguments.end(), {"knife", "--headless", "--set", "SceneName=Probe", "--script",
                                           folder.Write("script", script)});
        return Run(std::move(arguments));
    }

    std::string Path(const std::string& name) const { return folder.Path() / name; }

    /// A folder of `count` empty bundles, which the bridge loads one after the other before the scene.
    std::string Bundles(int count) {
        // A zip archive without entries is nothing but its end record: a signature of 4 bytes and
        // 18 zero bytes, 22 in all.
        const std::string emptyZip = std::string("PK\5\6") + std::string(18, '\0');
        // Three digits keep the order of names equal to the order of numbers up to 1000 bundles.
        // Without the zeros, 10 would sort before 2.
        for (int i = 0; i < count; ++i) folder.Write(fmt::format("bundles/{:03}.zip", i), emptyZip);
        return Path("bundles");
    }

    support::TempFolder folder;

private:
    int runs_ = 0;
};

TEST_F(ProgramTest, WhatCannotStartEndsWithStatus2AndOneLineOfAdvice) {
    // The case without --headless must find no screen, even on a desktop machine. The runtime
    // folder is moved as well, because a Wayland socket would be looked for there. The change
    // holds for the rest of the process, where the other tests run headless.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), /*overwrite=*/1);
    // Each case pairs arguments with a piece of the advice they must produce. In the latin1 file,
    // the brace and line break are 2 bytes and 19 more come before \xE7, which makes it byte 22,
    // counted from 1. That literal is split after \xE7 because the "a" that follows is a
    // hexadecimal digit and would be read as part of the escape.
    const std::pair<Arguments, const char*> cases[] = {
        {{}, "--help"},
        {{"golf"}, "choose one of ludo chess"},
        {{"knife", "--fast"}, "--fast"},
        {{"knife", "--player", "0"}, "--player"},
        {{"knife", "--size", "540"}, "WxH"},
        {{"knife", "--set", "Language"}, "KEY=VALUE"},
        {{"knife", "--headless", "--set", "Profile.nmae=Sam"}, "no field 'Profile.nmae'"},
        {{"knife", "--headless", "--set", "EntryFee=lots"}, "a value like 10"},
        {{"knife", "--headless", "--set", "Profile.name=\xff"}, "UTF-8"},
        {{"knife", "--config", Path("absent")}, "--config"},
        {{"knife", "--headless", "--config",
          folder.Write("latin1",
                       "{\n  \"Language\": \"fran\xE7"
                       "ais\"\n}")},
         "byte 22 (line 2)"},
        {{"knife", "--script", Path("absent")}, "--script"},
        {{"knife", "--stats", Path("absent/stats")}, "--stats"},
        {{"knife", "--journal", Path("absent/journal")}, "--journal"},
        {{"knife"}, "--headless"},
    };
    for (const auto& [arguments, advice] : cases) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, kNotStarted) << advice;
        EXPECT_THAT(outcome.report, HasSubstr(advice));
        EXPECT_EQ(std::ranges::count(outcome.report, '\n'), 1) << outcome.report;
    }
}

TEST_F(ProgramTest, AConfigurationThatStartsNothingEndsWithStatus2) {
    // These arguments are accepted and the failure shows up later, when no scene opens. The second
    // case gets there after loading bundles, the third through a file that is not valid JSON.
    for (const Arguments& arguments :
         {Arguments{"knife", "--headless", "--set", "SceneName=Nowhere"},
          Arguments{"knife", "--headless", "--set", "SceneName=Nowhere", "--set",
                    "AssetBundleURL=" + Bundles(3)},
          Arguments{"knife", "--headless", "--config", folder.Write("config", "{ broken")}}) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, kNotStarted);
        EXPECT_THAT(outcome.report, HasSubstr("started no game"));
    }
}

TEST_F(ProgramTest, TheHostWaitsForAsManyBundlesAsTheConfigurationHas) {
    const Outcome outcome =
        Play("tap \"Count\"\nuntil \"Clicks: 1\" 0", {"--set", "AssetBundleURL=" + Bundles(150)});
    EXPECT_EQ(outcome.status, kFinished) << outcome.report;
}

TEST_F(ProgramTest, AFailedCommandStopsTheScriptWithStatus1AndNamesItsLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"jump", "no such command"},      {"wait soon", "'soon' is not a number"},
        {"tap 540 960", "from 0 to 1"},   {"drag 0 0 1 1", "X1 Y1 X2 Y2 SECONDS"},
        {"tap \"Nothing\"", "shown are"}, {"until \"Never\" 0.5", "not seen in 0.5 s"},
        {"type \"open", "quote"},         {"key Hyper", "no such key"},
        {"network slow", "on or off"},    {"end", "no repeat"},
        {"repeat 2", "no end"},
    };
    for (const auto& [command, problem] : cases) {
        const Outcome outcome = Play("# a comment\n" + command + "\necho reached");
        EXPECT_EQ(outcome.status, kFailed) << command;
        EXPECT_THAT(outcome.report, testing::AllOf(HasSubstr("line 2: " + command), HasSubstr(problem)));
        EXPECT_EQ(outcome.output, "");
    }
}

TEST_F(ProgramTest, TheQuitCallEndsTheRunWithStatus0) {
    // The text "Never" is shown nowhere, so it is the quit that ends the waiting, and the echo is
    // not reached.
    const Outcome outcome = Play("tap \"Quit\"\nuntil \"Never\"\necho reached");
    EXPECT_EQ(outcome.status, kFinished);
    EXPECT_THAT(outcome.report, HasSubstr("host: quit\n"));
    EXPECT_EQ(outcome.output, "");
}

TEST_F(ProgramTest, AfterALoggedExceptionTheGameGoesOnButTheStatusIs1) {
    // The exception leaves the click handler and is logged. The commands after it still work, but
    // the run cannot end with status 0 any more.
    const Outcome outcome = Play("tap \"Throw\"\ntap \"Count\"\nuntil \"Clicks: 1\" 0\necho reached");
    EXPECT_EQ(outcome.status, kFailed);
    EXPECT_THAT(outcome.report, HasSubstr("thrown on purpose"));
    EXPECT_EQ(outcome.output, "reached\n");
}

TEST_F(ProgramTest, OneSeedGivesOneDumpWhetherOrNotFramesAreDrawn) {
    const std::string script = "tap \"Count\"\nwait 0.3\ndump";
    const std::string undrawn = Play(script, {"--seed", "7", "--size", "90x160"}).output;
    EXPECT_THAT(undrawn, HasSubstr("Clicks: 1"));
    const auto clockMs = [] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    const double beforeMs = clockMs();
    // The run with --stats must give the same dump as the run before. Both have a data folder of
    // their own, so each starts from a count of 0.
    EXPECT_EQ(Play(script, {"--seed", "7", "--size", "90x160", "--stats", Path("stats")}).output, undrawn);
    const double afterMs = clockMs();
    // Another seed has to change the dump, or the equality above would prove little. The random
    // number in the Chance label sees to that.
    EXPECT_NE(Play(script, {"--seed", "8", "--size", "90x160"}).output, undrawn);

    const auto stats = nlohmann::json::parse(engine::Files::Read(Path("stats")).value());
    EXPECT_EQ(stats["frames"], 27);
    // The system's monotonic clock, which the steady clock reads too.
    EXPECT_GE(stats["first_frame_clock_ms"], beforeMs);
    EXPECT_LE(stats["first_frame_clock_ms"], afterMs);
    for (const char* figure : {"/first_frame_ms", "/first_frame_clock_ms", "/logic_ms/max", "/draw_ms/p50",
                               "/draw_calls_max", "/peak_rss_mb"}) {
        // A JSON pointer reaches into nested objects, so "/logic_ms/max" is the field max inside
        // logic_ms. A figure that is absent makes at() throw instead of passing unnoticed.
        EXPECT_GT(stats.at(nlohmann::json::json_pointer(figure)), 0) << figure;
    }
}

TEST_F(ProgramTest, AShotHasTheSizeThatWasAskedForTurnedForLandscape) {
    const Outcome outcome = Play("shot " + Path("shot.png"), {"--size", "90x160", "--set", "Landscape=true"});
    EXPECT_EQ(outcome.status, kFinished) << outcome.report;
    // A PNG starts with 8 bytes of signature, then 4 of length and 4 of chunk type, so the width
    // is at byte 16 and the height follows it. Both are 4 bytes with the highest first: 0xa0 is
    // 160 and 0x5a is 90, the asked 90x160 turned on its side. The expected string needs its
    // length of 8 because it begins with zero bytes.
    constexpr size_t kSizeOffset = 16;
    EXPECT_EQ(engine::Files::Read(Path("shot.png")).value().substr(kSizeOffset, 8),
              std::string("\0\0\0\xa0\0\0\0\x5a", 8));
}

}  // namespace
}  // namespace host

#pragma once

#include <memory>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "host/options.h"
#include "host/session.h"
#include "services/local/local_services.h"
#include "tests/support/loopback_address.h"
#include "tests/support/peer.h"
#include "tests/support/temp_folder.h"
#include "tests/support/watched_log.h"

namespace host {
class ScriptPlayer;
class ServiceLink;
}  // namespace host

namespace support {

/// The real module in this process, headless, with a data folder and a loopback address of its own:
///
///     TestHost host;
///     host.Start("fruit", {"ContestType=ASYNC_BATTLE"});
///     host.Until("Play");
///     host.Tap("Play");
///     host.Until([&] { return host.Find<Scoreboard>()->score > 0; });
///     EXPECT_EQ(host.TextOf("Score"), "10");
///
/// A step that cannot be done ends the test with the caller's line and the texts on the screen. A logged
/// exception or a missing resource fails it too. Between steps, a test may use the engine and the game's
/// classes directly. Frames go on after the module has quit. There is one TestHost at a time.
class TestHost {
public:
    using Where = std::source_location;

    TestHost();
    ~TestHost();

    /// As on the command line, for the next Start: player, seed (1), size, moduleOptions, configFile.
    host::Options options;
    /// Read when the services are first needed.
    services::LocalServicesSettings serviceSettings{.keepJournalInMemory = true};
    WatchedLog log;

    // Life.

    /// Ends the module if it runs, and starts `game` with these KEY=VALUE changes to its configuration.
    /// The data folder and the services stay as they are. Scenes registered beforehand can be named.
    void Start(std::string game, const std::vector<std::string>& fields = {}, Where where = Where::current());
    /// Start, as last time.
    void Restart(Where where = Where::current());
    void Stop();
    /// Sends the running module another configuration, as Start would make it.
    void Configure(std::string game, const std::vector<std::string>& fields = {});
    /// A message to the bridge.
    bool Send(const std::string& method, const std::string& argument = {});
    /// Starts another player on the same services and clock.
    Peer& AddPeer(int player, const std::string& game, const std::vector<std::string>& fields = {});

    // Time.

    /// Plays script lines, and returns what they printed.
    std::string Run(std::string_view script, Where where = Where::current());
    /// Has `peer` play them, and runs frames until it has, or has quit.
    std::string Run(Peer& peer, std::string_view script, Where where = Where::current());
    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs until Shows(text).
    void Until(std::string_view text, double seconds = 60, Where where = Where::current());
    template <std::predicate Condition>
    void Until(const Condition& condition, double seconds = 60, Where where = Where::current()) {
        RunUntil(condition, "the condition", seconds, where);
    }
    void Away(double seconds);

    // Input. Points are logical pixels, origin bottom left, as the game sees them.

    /// On the visible object of that name or text.
    void Tap(std::string_view nameOrText, Where where = Where::current());
    /// Waits until a tap on it would reach a control, and taps.
    void TapWhenReady(std::string_view nameOrText, double seconds = 60, Where where = Where::current());
    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);
    /// One frame each.
    void Down(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Up();
    void TapWorld(engine::Vec3 position) { TapAt(OnScreen(position)); }
    void DragWorld(engine::Vec3 from, engine::Vec3 to, double seconds = 0.2) {
        Drag(OnScreen(from), OnScreen(to), seconds);
    }
    void Back();
    /// Through the main camera.
    static engine::Vec2 OnScreen(engine::Vec3 worldPosition);

    // What there is to see.

    /// Whether a visible text contains `text`, or a visible object has that name.
    bool Shows(std::string_view text) const;
    /// Whether a tap on it would reach a control that reacts.
    bool CanTap(std::string_view nameOrText) const;
    std::vector<std::string> Texts() const;
    /// The first text on or inside the visible object of that name.
    std::string TextOf(std::string_view name, Where where = Where::current()) const;
    /// The first active component of that class.
    template <class T>
    engine::Ref<T> Find() const {
        return engine::Scene::Find<T>();
    }
    /// The arguments of the module's calls of that name (see host::HostCall) since the last Start.
    std::vector<std::string> Calls(std::string_view name) const;
    int QuitCount() const { return static_cast<int>(Calls("quit").size()); }

    // The other side.

    /// For faults, cut connections and the backend's wallets. They may be set up before Start.
    services::LocalServices& Services();
    /// What all players have sent under that path, command or event code.
    std::vector<services::JournalEntry> Sent(std::string_view name);

    /// For the test's own files.
    const TempFolder& Folder() const { return folder_; }
    std::filesystem::path DataFolder() const { return options.DataFolder(); }

private:
    [[noreturn]] static void Fail(const std::string& problem, Where where);
    void RunUntil(engine::FunctionRef<bool()> condition, const std::string& what, double seconds,
                  Where where);
    bool StepOthers();
    host::ServiceLink& Link();
    host::Session& Running() const;
    host::ScriptPlayer& Player() const;

    TempFolder folder_;
    std::unique_ptr<host::ServiceLink> link_;
    std::vector<std::unique_ptr<Peer>> peers_;
    std::vector<host::HostCall> calls_;
    std::ostringstream printed_;
    std::unique_ptr<host::Session> session_;
    std::unique_ptr<host::ScriptPlayer> player_;
};

}  // namespace support

/*
 * Runs a game module inside the test process and steers it frame by frame. Start and Restart build
 * a session and a script player beside a service link that is made on first use and outlives them.
 * The session steps the peers and the services through its clock hook, and Step does so directly
 * while no session runs. Input goes through the player's hand, the screen is read through the
 * screen reader, and a step that fails leaves as an exception with the caller's place.
 */
#include "tests/support/test_host.h"

#include "engine/core/frames.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "host/configuration.h"
#include "host/errors.h"
#include "host/screen_reader.h"
#include "host/script_player.h"
#include "host/service_link.h"

namespace support {
namespace {

using engine::Vec2;
using engine::Time::FramesIn;
namespace screen_reader = host::screen_reader;

constexpr double kLongestPeerScriptSeconds = 3600;

}  // namespace

TestHost::TestHost() {
    options.dataRoot = folder_.Path() / "data";
    options.servicesAddress = OwnLoopbackAddress();
    options.seed = 1;
    options.headless = true;
}

// Stands here because the header only declares ServiceLink and ScriptPlayer, and their unique_ptrs
// need the whole types. Members end in reverse order: the player before its session, the session
// before the calls, peers and link that its hooks use, and the log after these, so that faults
// logged on the way down still count.
TestHost::~TestHost() = default;

// GoogleTest turns the exception into a failure of the test. The header gives `where` as a default
// argument, so it names the line that called the step.
void TestHost::Fail(const std::string& problem, Where where) {
    throw std::runtime_error(fmt::format("{}:{}: {}", where.file_name(), where.line(), problem));
}

host::ServiceLink& TestHost::Link() {
    if (!link_) link_ = std::make_unique<host::ServiceLink>(options, serviceSettings);
    return *link_;
}

services::LocalServices& TestHost::Services() {
    if (!Link().Own()) throw std::runtime_error("Another program serves at " + options.servicesAddress);
    return *Link().Own();
}

std::vector<services::JournalEntry> TestHost::Sent(std::string_view name) {
    std::vector<services::JournalEntry> entries = Services().GetJournal().Entries();
    std::erase_if(entries, [name](const services::JournalEntry& entry) { return entry.name != name; });
    return entries;
}

host::Session& TestHost::Running() const {
    if (!session_) throw std::logic_error("No game has been started");
    return *session_;
}

host::ScriptPlayer& TestHost::Player() const {
    Running();
    return *player_;
}

void TestHost::Start(std::string game, const std::vector<std::string>& fields, Where where) {
    options.game = std::move(game);
    options.fields = host::ParseAssignments(fields);
    Restart(where);
}

void TestHost::Restart(Where where) {
    Stop();
    // After Stop, so that calls made while the old module ends are dropped, and before the new
    // session, so that those made during its start are kept.
    calls_.clear();
    host::SessionHooks hooks{
        .onHostCall = [this](const host::HostCall& call) { calls_.push_back(call); },
        .onClockStep = [this] { return StepOthers(); },
        .startUtc = Link().UtcNow(),
        .endsAtQuit = false,
    };
    try {
        session_ = std::make_unique<host::Session>(options, std::move(hooks));
    } catch (const host::StartError& error) {
        Fail(error.what(), where);
    }
    player_ = std::make_unique<host::ScriptPlayer>(*session_, printed_);
}

void TestHost::Stop() {
    // The player was built on the session and so goes first.
    player_.reset();
    session_.reset();
}

void TestHost::Configure(std::string game, const std::vector<std::string>& fields) {
    // The changed options stay, so a later Restart starts with this configuration.
    options.game = std::move(game);
    options.fields = host::ParseAssignments(fields);
    Send("SetGameConfig", host::ConfigurationText(options, Link().UtcNow()));
}

bool TestHost::Send(const std::string& method, const std::string& argument) {
    return MovraSendMessage(Running().Module(), MOVRA_BRIDGE_OBJECT, method.c_str(), argument.c_str());
}

Peer& TestHost::AddPeer(int player, const std::string& game, const std::vector<std::string>& fields) {
    // The player's number is added to the seed, so peers with different numbers get different
    // seeds: with seed 1, player 2 gets 3. Asking for Services() makes the link if need be, and
    // throws when another program serves at the address.
    std::vector<std::string> arguments = {game,
                                          "--player",
                                          std::to_string(player),
                                          "--data",
                                          options.dataRoot,
                                          "--services",
                                          Services().Address(),
                                          "--seed",
                                          std::to_string(options.seed.value_or(0) + player)};
    for (const std::string& field : fields) arguments.insert(arguments.end(), {"--set", field});
    for (const auto& [key, value] : options.moduleOptions)
        arguments.insert(arguments.end(), {"--option", key + "=" + value});
    // Peers are never removed, so their count gives each a folder of its own: peer0, peer1 and so
    // on. The unique_ptr keeps the returned reference valid while the vector grows.
    const std::filesystem::path folder = folder_.Path() / fmt::format("peer{}", peers_.size());
    return *peers_.emplace_back(std::make_unique<Peer>(std::move(arguments), folder));
}

bool TestHost::StepOthers() {
    for (const auto& peer : peers_) peer->Step();
    Link().Step();
    return true;
}

std::string TestHost::Run(std::string_view script, Where where) {
    printed_.str({});
    try {
        Player().Play(script);
    } catch (const host::ScriptError& error) {
        Fail(error.what(), where);
    }
    return printed_.str();
}

std::string TestHost::Run(Peer& peer, std::string_view script, Where where) {
    // Output() still holds the lines of earlier scripts, so they are counted first and left out of
    // the result.
    const size_t linesBefore = peer.Output().size();
    peer.Queue(script);
    // A peer that quits ends the wait too; HasFailed then tells a failure from an ordinary end.
    RunUntil([&peer] { return peer.IsIdle() || !peer.IsRunning(); }, "the peer", kLongestPeerScriptSeconds,
             where);
    if (peer.HasFailed()) Fail("the peer could not play its script", where);

    const std::vector<std::string> lines = peer.Output();
    std::string printed;
    for (const std::string& line : std::span(lines).subspan(linesBefore)) printed += line + '\n';
    return printed;
}

void TestHost::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The services and the peers go on while this player's app is closed.
        session_ ? session_->RunFrame() : void(StepOthers());
    }
}

void TestHost::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void TestHost::RunUntil(engine::FunctionRef<bool()> condition, const std::string& what, double seconds,
                        Where where) {
    // The condition is checked before each frame and once after the last: with two frames allowed
    // there are three checks and two steps. One that already holds costs no frame. The limit
    // counts frames, so a slow machine does not shorten the wait.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0)
            Fail(fmt::format("waited {} s for {}; {}", seconds, what, screen_reader::Summary()), where);
        Step();
    }
}

void TestHost::Until(std::string_view text, double seconds, Where where) {
    RunUntil([&] { return Shows(text); }, fmt::format("\"{}\"", text), seconds, where);
}

void TestHost::Away(double seconds) {
    Running().StayAway(FramesIn(seconds));
}

void TestHost::Tap(std::string_view nameOrText, Where where) {
    const std::optional<Vec2> place = screen_reader::Locate(nameOrText);
    if (!place)
        Fail(fmt::format("there is no \"{}\" to tap; {}", nameOrText, screen_reader::Summary()), where);
    Player().GetHand().Tap(*place);
}

void TestHost::TapWhenReady(std::string_view nameOrText, double seconds, Where where) {
    RunUntil([&] { return screen_reader::IsReadyForTap(nameOrText); },
             fmt::format("\"{}\" to take taps", nameOrText), seconds, where);
    // No frame is run between the check and this tap, so what was ready is still in place.
    Tap(nameOrText, where);
}

void TestHost::TapAt(Vec2 point) {
    Player().GetHand().Tap(screen_reader::PlaceOf(point));
}

void TestHost::Drag(Vec2 from, Vec2 to, double seconds) {
    Player().GetHand().Drag(screen_reader::PlaceOf(from), screen_reader::PlaceOf(to), seconds);
}

void TestHost::Down(Vec2 point) {
    Player().GetHand().Down(screen_reader::PlaceOf(point));
}

void TestHost::Move(Vec2 point) {
    Player().GetHand().Move(screen_reader::PlaceOf(point));
}

void TestHost::Up() {
    Player().GetHand().Up();
}

void TestHost::Back() {
    Player().GetHand().Strike("Escape");
}

Vec2 TestHost::OnScreen(engine::Vec3 worldPosition) {
    return Vec2(engine::Camera::Main()->WorldToScreen(worldPosition));
}

bool TestHost::Shows(std::string_view text) const {
    return screen_reader::Shows(text);
}

bool TestHost::CanTap(std::string_view nameOrText) const {
    return screen_reader::IsReadyForTap(nameOrText);
}

std::vector<std::string> TestHost::Texts() const {
    return screen_reader::Texts();
}

std::string TestHost::TextOf(std::string_view name, Where where) const {
    const std::vector<engine::Ui::Element> elements = engine::Ui::VisibleElements();
    engine::Ref<engine::Object> named;
    for (const engine::Ui::Element& element : elements) {
        // There is no break: where several visible objects bear the name, the last one listed
        // wins.
        if (element.object->Name() == name) named = element.object;
    }
    if (!named)
        Fail(fmt::format("no visible object is named \"{}\"; {}", name, screen_reader::Summary()), where);
    // The text may be the object's own or that of something inside it, whichever is listed first.
    // An object without text gives an empty string; only a missing object fails.
    for (const engine::Ui::Element& element : elements) {
        if (!element.text.empty() && (element.object == named || element.object->IsInside(*named)))
            return element.text;
    }
    return {};
}

std::vector<std::string> TestHost::Calls(std::string_view name) const {
    std::vector<std::string> arguments;
    for (const host::HostCall& call : calls_) {
        if (call.name == name) arguments.push_back(call.argument);
    }
    return arguments;
}

}  // namespace support

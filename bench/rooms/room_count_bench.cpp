// What the room service's work costs as the rooms it holds grow: an idle tick, a create and a random join,
// whether the rooms can be joined or not, should cost the same with a thousand rooms as with fifty thousand,
// and a tick the same with a thousand connections as with twenty thousand. The service is driven directly, on
// a stepped clock, so that only its own work is timed.

#include <limits>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "services/common/faults.h"
#include "services/common/journal.h"
#include "services/rooms/room_service.h"
#include "services/transport/switchboard.h"
#include "wire/room_protocol.h"

namespace {

using services::Clock;
using services::RoomService;
using wire::Byte;
using wire::Message;
using wire::rooms::EntryKind;
using wire::rooms::Request;

/// A client whose notices go nowhere, but for counting its entries.
class Sink final : public services::Connection {
public:
    void SendFrame(const wire::Bytes& frame) override {
        // After the frame's length comes its operation.
        if (frame.size() > 4 && frame[4] == static_cast<Byte>(wire::rooms::Notice::Entered)) ++entered;
    }
    void Dismiss(wire::link::GoodbyeReason /*reason*/) override { dismissed = true; }
    const std::string& Address() const override { return address_; }
    void ChargeTo(const std::string& /*payer*/) override {}
    void AlsoChargeTo(const std::string& /*payer*/, const services::Allowance& /*allowance*/) override {}
    services::Clock::Duration PayerHeldUntil(const std::string& /*payer*/) const override { return {}; }

    bool dismissed = false;
    std::int64_t entered = 0;

private:
    std::string address_ = "127.0.0.1";
};

/// Rooms that wait long for their players, with properties of the size that the games keep.
const wire::rooms::RoomOptions kLasting{.maxPlayers = 4,
                                        .playerTtlMilliseconds = 60'000,
                                        .emptyRoomTtlMilliseconds = wire::rooms::kLongestTtlMilliseconds,
                                        .properties = {{"state", wire::Bytes(2'000)}},
                                        .lobbyKeys = {"pc"}};

/// Limits that let the fillers make all the rooms they want as fast as they want.
services::RoomLimits FillerLimits() {
    services::RoomLimits limits;
    limits.freeMisses = std::numeric_limits<int>::max();
    limits.missesBeforeGoodbye = std::numeric_limits<int>::max();
    limits.mostEmptyRoomBytes = std::numeric_limits<std::size_t>::max();
    return limits;
}

/// A service that holds `rooms` empty rooms, made and left by creators who each made their most.
class FilledService {
public:
    explicit FilledService(int rooms) {
        const int perCreator = limits_.mostRoomsPerCreator;
        for (int made = 0; made < rooms; ++made) {
            if (made % perCreator == 0) Connect(fmt::format("filler {}", made / perCreator));
            Serve(*clients_.back(), Create(fmt::format("room {}", made), kLasting));
            Serve(*clients_.back(), Message(Request::Leave, false));
        }
    }

    static Message Create(const std::string& name, const wire::rooms::RoomOptions& options) {
        return Message(Request::Enter, static_cast<Byte>(EntryKind::Create), name, options.ToTable());
    }

    Sink& Connect(const std::string& identity) {
        Sink& client = *clients_.emplace_back(std::make_unique<Sink>());
        Serve(client, Message(Request::Hello, wire::rooms::kVersion, "bench", identity, identity));
        return client;
    }

    void Serve(Sink& client, const Message& request) { service_.Serve(client, request); }

    RoomService& Service() { return service_; }

private:
    Clock clock_{Clock::Mode::Stepped};
    const services::RoomLimits limits_ = FillerLimits();
    RoomService service_{clock_, limits_};
    std::vector<std::unique_ptr<Sink>> clients_;
};

void RoomCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);
}

void IdleTick(benchmark::State& state) {
    FilledService filled(static_cast<int>(state.range(0)));
    // The clock stands still, so that nothing falls due however many ticks are timed, as in an idle service.
    for (auto _ : state) filled.Service().OnTick();
}
BENCHMARK(IdleTick)->Apply(RoomCounts);

/// A creator at its most rooms, each new one taking the place of its oldest empty one, so that the count
/// stays put.
void CreateAndLeave(benchmark::State& state) {
    FilledService filled(static_cast<int>(state.range(0)));
    Sink& creator = filled.Connect("creator");
    int made = 0;
    for (auto _ : state) {
        filled.Serve(creator, FilledService::Create(fmt::format("new {}", made++), kLasting));
        filled.Serve(creator, Message(Request::Leave, false));
    }
    if (creator.dismissed) state.SkipWithError("The creator was dismissed");
}
BENCHMARK(CreateAndLeave)->Apply(RoomCounts);

/// None of the rooms can be joined at random, since nobody is in them.
void JoinRandomFindingNone(benchmark::State& state) {
    FilledService filled(static_cast<int>(state.range(0)));
    Sink& seeker = filled.Connect("seeker");
    const Message joinRandom(Request::Enter, static_cast<Byte>(EntryKind::Random), "",
                             wire::Table{{"pc", wire::Bytes(2'000)}});
    for (auto _ : state) filled.Serve(seeker, joinRandom);
}
BENCHMARK(JoinRandomFindingNone)->Apply(RoomCounts);

/// A service whose rooms all have a player waiting for others, each room with the lobby keys of a game and
/// "mode" = "classic", but for the last, which alone is "ranked".
class WaitingService {
public:
    static constexpr const char* kUsual = "classic";
    static constexpr const char* kRare = "ranked";

    explicit WaitingService(int rooms) {
        for (int made = 0; made < rooms; ++made) {
            const std::string name = fmt::format("room {:05}", made);
            wire::rooms::RoomOptions options = kGame;
            options.properties["mode"] = made + 1 == rooms ? kRare : kUsual;
            Serve(Connect(name), FilledService::Create(name, options));
        }
    }

    /// What a game expects of the room it looks for, with that mode.
    static wire::Table Expected(const char* mode) {
        wire::Table expected = kGame.properties;
        expected.erase("state");
        expected["mode"] = mode;
        return expected;
    }

    Sink& Connect(const std::string& identity) {
        Sink& client = *clients_.emplace_back(std::make_unique<Sink>());
        Serve(client, Message(Request::Hello, wire::rooms::kVersion, "bench", identity, identity));
        return client;
    }

    void Serve(Sink& client, const Message& request) { service_.Serve(client, request); }

private:
    /// A four-seat game room with the games' lobby keys, and a state of the size that they keep.
    inline static const wire::rooms::RoomOptions kGame{
        .maxPlayers = 4,
        .playerTtlMilliseconds = 60'000,
        .emptyRoomTtlMilliseconds = 180'000,
        .properties = {{"plyc", 4}, {"pc", 100}, {"pi", 1}, {"rt", 1}, {"state", wire::Bytes(2'000)}},
        .lobbyKeys = {"plyc", "pc", "pi", "rt", "mode"}};

    Clock clock_{Clock::Mode::Stepped};
    const services::RoomLimits limits_ = FillerLimits();
    RoomService service_{clock_, limits_};
    std::vector<std::unique_ptr<Sink>> clients_;
};

/// Every room could be joined, but none is of the mode asked for.
void JoinRandomOverOpenRoomsFindingNone(benchmark::State& state) {
    WaitingService waiting(static_cast<int>(state.range(0)));
    Sink& seeker = waiting.Connect("seeker");
    const Message joinRandom(Request::Enter, static_cast<Byte>(EntryKind::Random), "",
                             WaitingService::Expected("none"));
    for (auto _ : state) waiting.Serve(seeker, joinRandom);
    if (seeker.entered > 0 || seeker.dismissed) state.SkipWithError("The seeker found a room");
}
BENCHMARK(JoinRandomOverOpenRoomsFindingNone)->Apply(RoomCounts);

/// Only the last room is of the mode asked for. The seeker leaves it at once, so that it stays joinable.
void JoinRandomOverOpenRoomsFindingOne(benchmark::State& state) {
    WaitingService waiting(static_cast<int>(state.range(0)));
    Sink& seeker = waiting.Connect("seeker");
    const Message joinRandom(Request::Enter, static_cast<Byte>(EntryKind::Random), "",
                             WaitingService::Expected(WaitingService::kRare));
    const Message leave(Request::Leave, false);
    for (auto _ : state) {
        waiting.Serve(seeker, joinRandom);
        waiting.Serve(seeker, leave);
    }
    if (seeker.entered != state.iterations()) state.SkipWithError("The seeker did not always find the room");
}
BENCHMARK(JoinRandomOverOpenRoomsFindingOne)->Apply(RoomCounts);

/// A connection over which nothing comes, and which takes whatever it is given.
class QuietStream final : public services::Stream {
public:
    std::optional<size_t> Read(std::span<std::uint8_t> /*buffer*/) override { return 0; }
    size_t Write(wire::ByteSpan bytes) override { return bytes.size(); }
};

void IdleTickOfConnections(benchmark::State& state) {
    Clock clock(Clock::Mode::Stepped);
    services::Journal journal;
    services::Faults faults;
    services::Switchboard board(std::make_unique<RoomService>(clock), clock, journal, faults);
    for (int added = 0; added < state.range(0); ++added) board.Add(std::make_unique<QuietStream>());
    for (auto _ : state) board.Tick();
}
BENCHMARK(IdleTickOfConnections)->Arg(1'000)->Arg(20'000)->Unit(benchmark::kMicrosecond);

}  // namespace

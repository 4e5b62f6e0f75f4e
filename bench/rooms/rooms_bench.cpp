// The room service under load. The clients speak the wire themselves: the engine's client delivers once a
// frame, which would hide the service's own delay.

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <sys/epoll.h>
#include <sys/resource.h>

#include "services/local/local_services.h"
#include "tests/support/loopback_address.h"
#include "tests/support/raw_socket.h"
#include "wire/room_protocol.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using wire::Byte;
using wire::Message;
using wire::rooms::Notice;
using wire::rooms::Request;

constexpr int kRooms = 250;
constexpr int kSeats = 4;
constexpr int kClients = kRooms * kSeats;
constexpr int kEventsPerSecond = 10;
constexpr int kEventsPerClient = 5 * kEventsPerSecond;
constexpr int kDeliveries = kClients * kEventsPerClient * kSeats;
/// The clients take turns, evenly spread.
constexpr auto kSendInterval = std::chrono::nanoseconds(1s) / (kClients * kEventsPerSecond);
constexpr auto kStragglerTime = 3s;

/// A thousand clients on one thread, which send events to their rooms and time those that they receive.
class Crowd {
public:
    explicit Crowd(const std::string& address) {
        const auto joinOrCreate = static_cast<Byte>(wire::rooms::EntryKind::JoinOrCreate);
        for (int index = 0; index < kClients; ++index) {
            auto& socket =
                clients_.emplace_back(support::RawSocket::ConnectedTo(address, wire::rooms::kPort)).socket;
            socket.Send(Message(Request::Hello, wire::rooms::kVersion, "bench", std::to_string(index), ""));
            socket.Send(Message(Request::Enter, joinOrCreate, std::to_string(index / kSeats),
                                wire::rooms::RoomOptions{.maxPlayers = kSeats}.ToTable()));
            socket.Receive(Notice::Entered);
            epoll_event interest{.events = EPOLLIN, .data = {.u32 = static_cast<std::uint32_t>(index)}};
            epoll_ctl(poller_, EPOLL_CTL_ADD, socket.Descriptor(), &interest);
        }
    }
    ~Crowd() { close(poller_); }

    void Play() {
        const Clock::time_point start = Clock::now();
        for (int turn = 0; turn < kClients * kEventsPerClient; ++turn) {
            const Clock::time_point due = start + turn * kSendInterval;
            while (Clock::now() < due) Receive(due);
            Send(clients_[turn % kClients], turn / kClients);
        }
        const Clock::time_point deadline = Clock::now() + kStragglerTime;
        while (std::ssize(delaysMilliseconds) < kDeliveries && Clock::now() < deadline) Receive(deadline);
    }

    std::vector<double> delaysMilliseconds;
    int reordered = 0;

private:
    struct Client {
        explicit Client(support::RawSocket socket) : socket(std::move(socket)) {}

        support::RawSocket socket;
        /// By sending actor.
        std::map<int, int> nextNumber;
    };

    static void Send(const Client& client, int number) {
        if (number % kEventsPerSecond == 0)
            client.socket.Send(Message(wire::link::Operation::Ping, std::int64_t{0}));
        const std::int64_t sentAt = Clock::now().time_since_epoch().count();
        const auto all = static_cast<Byte>(wire::rooms::Receivers::All);
        client.socket.Send(
            Message(Request::Event, Byte{15}, wire::Array{number, sentAt}, all, wire::IntArray{}));
    }

    /// Sleeps until something arrives or `until` comes. Spinning instead would take the processor from the
    /// service that it measures, and make this thread the one that the scheduler wakes last.
    void Receive(Clock::time_point until) {
        std::array<epoll_event, 64> ready;
        const auto wait = std::max(until - Clock::now(), Clock::duration::zero());
        const auto seconds = std::chrono::floor<std::chrono::seconds>(wait);
        const timespec timeout{.tv_sec = seconds.count(),
                               .tv_nsec = std::chrono::nanoseconds(wait - seconds).count()};
        const int count = epoll_pwait2(poller_, ready.data(), ready.size(), &timeout, nullptr);
        for (int index = 0; index < count; ++index) {
            Client& client = clients_[ready[index].data.u32];
            client.socket.ReadOnce();
            while (const auto message = client.socket.NextReceived()) {
                if (Notice{message->operation} == Notice::Event) Count(client, *message);
            }
        }
    }

    void Count(Client& client, const Message& event) {
        int number = 0;
        std::int64_t sentAt = 0;
        wire::Unpack(event.Field(2), number, sentAt);
        if (std::exchange(client.nextNumber[event.Get<int>(0)], number + 1) != number) ++reordered;
        const Clock::duration delay = Clock::now().time_since_epoch() - Clock::duration(sentAt);
        delaysMilliseconds.push_back(std::chrono::duration<double, std::milli>(delay).count());
    }

    int poller_ = epoll_create1(EPOLL_CLOEXEC);
    std::vector<Client> clients_;
};

/// Both ends of every connection are in this process.
void AllowEnoughSockets() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void TenEventsASecondFromEachClientOf250RoomsOfFour(benchmark::State& state) {
    AllowEnoughSockets();
    // The crowd comes from one address and makes every room by name, which would be a stranger trying names
    // from more connections than one address may have.
    const services::LocalServices running({.address = support::OwnLoopbackAddress(),
                                           .transport = {.mostConnectionsPerAddress = kClients},
                                           .rooms = {.freeMisses = kRooms}});
    Crowd crowd(running.Address());
    for (auto _ : state) crowd.Play();

    std::vector<double>& delays = crowd.delaysMilliseconds;
    state.counters["lost"] = kDeliveries - std::ssize(delays);
    state.counters["reordered"] = crowd.reordered;
    if (delays.empty()) return state.SkipWithError("Nothing was delivered");
    std::ranges::sort(delays);
    state.counters["p50_ms"] = delays[delays.size() / 2];
    state.counters["p90_ms"] = delays[delays.size() * 90 / 100];
    state.counters["p99_ms"] = delays[delays.size() * 99 / 100];
    state.counters["max_ms"] = delays.back();
}
BENCHMARK(TenEventsASecondFromEachClientOf250RoomsOfFour)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

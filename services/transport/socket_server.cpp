/*
 * Drives a Switchboard from a background thread that runs an asio context. Three kinds of wait
 * renew themselves there: for a new client, for bytes on a client's socket, and for the next tick.
 * Asio tells just when a socket is readable; the switchboard then reads and writes it through
 * SocketStream, without blocking. The switchboard is entered under one mutex, which CatchUp and
 * Cut take on their callers' threads too.
 */
#include "services/transport/socket_server.h"

#include <mutex>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/core.h>

#include "services/transport/switchboard.h"

namespace services {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kTickInterval{20};
constexpr std::chrono::seconds kLongestProbe{2};

/// A client's socket, which is in non-blocking mode.
class SocketStream final : public Stream {
public:
    explicit SocketStream(tcp::socket connected) : socket(std::move(connected)) {}

    std::string Address() const override {
        asio::error_code error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        return error ? std::string() : peer.address().to_string();
    }

    // No value means that the connection has ended or failed, and makes the switchboard close the
    // line; 0 means that no bytes are there yet.
    std::optional<size_t> Read(std::span<std::uint8_t> buffer) override {
        asio::error_code error;
        const size_t count = socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
        if (error && error != asio::error::would_block) return std::nullopt;
        return count;
    }

    size_t Write(wire::ByteSpan bytes) override {
        asio::error_code error;
        const size_t count = socket.write_some(asio::buffer(bytes.data(), bytes.size()), error);
        // A failed write leaves it to reading to find the end, because the client's last words come first.
        return error && error != asio::error::would_block ? bytes.size() : count;
    }

    tcp::socket socket;
};

}  // namespace

/// The mutex guards the switchboard and its sockets, so that a caller can serve them without waking the
/// thread.
class SocketServer::Impl {
public:
    Impl(std::unique_ptr<Protocol> protocol, const tcp::endpoint& endpoint, const Clock& clock,
         Journal& journal, Faults& faults, const TransportLimits& limits)
        : acceptor_(context_, endpoint), board_(std::move(protocol), clock, journal, faults, limits) {
        // Both waits are queued before the thread starts, because run() returns at once when it
        // has nothing to wait for.
        AwaitClient();
        AwaitTick();
        thread_ = std::thread([this] { context_.run(); });
    }

    ~Impl() {
        // A handler that is running finishes first, and the join keeps the members alive until
        // then. Waits still pending are dropped without their handlers being run.
        context_.stop();
        thread_.join();
    }

    // The mutex is not recursive, so nothing that the switchboard calls may come back in here.
    void CatchUp() {
        const std::lock_guard lock(mutex_);
        board_.CatchUp();
    }

    void Cut(const std::string& player) {
        const std::lock_guard lock(mutex_);
        board_.Cut(player);
    }

private:
    void AwaitClient() {
        acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (!error) socket.non_blocking(true, error);
            if (!error) socket.set_option(tcp::no_delay(true), error);
            if (error) {
                // Out of descriptors, most likely. Trying again at once would only spin.
                acceptAtNextTick_ = true;
                return;
            }
            const std::lock_guard lock(mutex_);
            auto stream = std::make_unique<SocketStream>(std::move(socket));
            tcp::socket& owned = stream->socket;
            // A connection that is refused is closed already, its socket with it.
            if (const std::weak_ptr<Switchboard::Line> line = board_.Add(std::move(stream)); !line.expired())
                AwaitBytes(owned, line);
            AwaitClient();
        });
    }

    /// `socket` belongs to the line, and lives as long.
    void AwaitBytes(tcp::socket& socket, std::weak_ptr<Switchboard::Line> weakLine) {
        socket.async_wait(tcp::socket::wait_read, [this, &socket, weakLine](asio::error_code) {
            const std::lock_guard lock(mutex_);
            if (const auto line = weakLine.lock()) board_.OnReadable(*line);
            // Asked once the shared pointer above is gone, since that may have been the last one:
            // if serving closed the line, its socket is destroyed and must not be waited on again.
            if (!weakLine.expired()) AwaitBytes(socket, weakLine);
        });
    }

    void AwaitTick() {
        // Set anew after a tick's work, so ticks do not pile up: one that takes 30 ms is followed
        // by the next 20 ms after it ends.
        ticker_.expires_after(kTickInterval);
        ticker_.async_wait([this](asio::error_code) {
            const std::lock_guard lock(mutex_);
            board_.Tick();
            if (std::exchange(acceptAtNextTick_, false)) AwaitClient();
            AwaitTick();
        });
    }

    // Declared first and so destroyed last, because the acceptor, the timer and the sockets that
    // the switchboard owns all depend on it.
    asio::io_context context_;
    tcp::acceptor acceptor_;
    asio::steady_timer ticker_{context_};
    bool acceptAtNextTick_ = false;
    std::mutex mutex_;
    Switchboard board_;
    std::thread thread_;
};

SocketServer::SocketServer(std::unique_ptr<Protocol> protocol, const std::string& address, int port,
                           const Clock& clock, Journal& journal, Faults& faults,
                           const TransportLimits& limits) {
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port));
        impl_ = std::make_unique<Impl>(std::move(protocol), endpoint, clock, journal, faults, limits);
    } catch (const asio::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}:{}: {}", address, port, error.code().message()));
    }
}

SocketServer::~SocketServer() = default;

bool SocketServer::Answers(const std::string& address, int port) {
    asio::error_code notAnAddress;
    const tcp::endpoint endpoint(asio::ip::make_address(address, notAnAddress),
                                 static_cast<std::uint16_t>(port));
    // Names are not resolved, so localhost counts as not answering.
    if (notAnAddress) return false;

    bool answered = false;
    asio::io_context context;
    tcp::socket socket(context);
    socket.async_connect(endpoint, [&answered](asio::error_code error) { answered = !error; });
    // Returns as soon as the connection is made or refused, and after two seconds at the latest,
    // when the answer is still false.
    context.run_for(kLongestProbe);
    return answered;
}

void SocketServer::CatchUp() {
    impl_->CatchUp();
}

void SocketServer::Cut(const std::string& player) {
    impl_->Cut(player);
}

}  // namespace services

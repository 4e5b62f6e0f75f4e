/*
 * Wraps an asio TCP socket that moves on only while its owner calls it, with no thread of its own.
 * Connecting is asynchronous, and its handlers run inside Read or Wait; once open, the socket is
 * read and written directly without blocking. Bytes that cannot leave yet are kept in order, and
 * each later write or read tries them again.
 */
#include "engine/net/internal/socket.h"

#include <array>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <poll.h>

namespace engine {

using asio::ip::tcp;

struct Socket::Impl {
    static constexpr size_t kReadBytes = 16 * 1024;

    // Declared first, because the resolver and the socket are built on it and must be destroyed
    // before it.
    asio::io_context context{1};
    tcp::resolver resolver{context};
    tcp::socket socket{context};
    State state = State::Connecting;
    wire::Bytes unsent;
    std::array<std::uint8_t, kReadBytes> received;

    void Connect(const std::string& host, int port) {
        asio::error_code notAnAddress;
        // A literal address skips the name lookup. The error code keeps a plain host name from
        // throwing here.
        const auto address = asio::ip::make_address(host, notAnAddress);
        if (!notAnAddress) {
            const tcp::endpoint endpoint(address, static_cast<std::uint16_t>(port));
            return socket.async_connect(endpoint, [this](asio::error_code error) { OnConnected(error); });
        }
        resolver.async_resolve(host, std::to_string(port), [this](asio::error_code error, const auto& found) {
            if (error) return OnConnected(error);
            // Tries the addresses found one after another, and reports the first success or the
            // last failure.
            asio::async_connect(socket, found,
                                [this](asio::error_code error, const auto&) { OnConnected(error); });
        });
    }

    void OnConnected(asio::error_code error) {
        // Open is set after this succeeds, since reads and writes on an open socket rely on not
        // blocking. A failure in either option closes the connection.
        if (!error) socket.non_blocking(true, error);
        if (!error) socket.set_option(tcp::no_delay(true), error);
        state = error ? State::Closed : State::Open;
    }

    void SendUnsent() {
        if (state != State::Open || unsent.empty()) return;
        asio::error_code error;
        const size_t count = socket.write_some(asio::buffer(unsent), error);
        // A failed write leaves it to reading to find the end, because the server's last words come first.
        const bool failed = error && error != asio::error::would_block;
        // If 4 of 10 bytes were taken, the last 6 stay; a write that would block takes 0. After a
        // failure everything is dropped, so Wait no longer watches for room to write.
        unsent.erase(unsent.begin(), failed ? unsent.end() : unsent.begin() + count);
    }
};

Socket::Socket(const std::string& host, int port) : impl_(std::make_unique<Impl>()) {
    impl_->Connect(host, port);
}

Socket::~Socket() {
    // Closing with unread data resets the connection, which may cost the server our last messages.
    constexpr int kMostReads = 64;
    // Each Read also pushes out unsent bytes. The limit bounds the work at 64 reads of 16 KiB, 1
    // MiB in all.
    for (int reads = 0; reads < kMostReads && impl_->state == State::Open && !Read().empty();) ++reads;
}

Socket::State Socket::GetState() const {
    return impl_->state;
}

void Socket::Write(wire::ByteSpan bytes) {
    impl_->unsent.insert(impl_->unsent.end(), bytes.begin(), bytes.end());
    impl_->SendUnsent();
}

wire::ByteSpan Socket::Read() {
    if (impl_->state == State::Connecting) impl_->context.poll();
    if (impl_->state != State::Open) return {};
    impl_->SendUnsent();

    asio::error_code error;
    const size_t count = impl_->socket.read_some(asio::buffer(impl_->received), error);
    // The peer's orderly end also arrives as an error, with no bytes. An empty result can thus
    // mean nothing yet or the end, and GetState tells which.
    if (error && error != asio::error::would_block) impl_->state = State::Closed;
    return {impl_->received.data(), count};
}

void Socket::Wait(std::chrono::milliseconds longest) {
    if (impl_->state == State::Connecting) {
        // Runs at most one handler. A lookup followed by a connect takes several, so the socket
        // may still be connecting afterwards.
        impl_->context.run_one_for(longest);
    } else if (impl_->state == State::Open) {
        // A socket with room to write is ready at once, so asking for that with nothing to send
        // would turn the wait into a busy loop.
        const short events = impl_->unsent.empty() ? POLLIN : POLLIN | POLLOUT;
        pollfd watched{.fd = impl_->socket.native_handle(), .events = events};
        poll(&watched, 1, static_cast<int>(longest.count()));
    }
}

}  // namespace engine

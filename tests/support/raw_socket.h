/*
 * Plays one end of a TCP connection by hand, sending raw bytes or whole frames and waiting for
 * messages. Received bytes go from recv into the frame decoder and messages are taken from there,
 * so ReadOnce and NextReceived share that state with Receive. Accept and Receive throw when a wait
 * of one minute brings nothing.
 */
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "wire/frame.h"

namespace support {

/// A blocking TCP socket that can say anything, for playing a faulty client or server.
class RawSocket {
public:
    /// From `from`, an address of this machine, where one is given, and with a receive window of so many
    /// bytes where one is given.
    static RawSocket ConnectedTo(const std::string& address, int port, const std::string& from = {},
                                 int windowBytes = 0) {
        // Owned from here on, so that the throws below close the descriptor too.
        RawSocket client(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        // Set before connecting, because TCP settles the scale of its window in the handshake. 0
        // keeps the system's default.
        if (windowBytes > 0)
            setsockopt(client.descriptor_, SOL_SOCKET, SO_RCVBUF, &windowBytes, sizeof windowBytes);
        const sockaddr_in source = Endpoint(from, 0);
        if (!from.empty() &&
            bind(client.descriptor_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0)
            throw std::runtime_error("Cannot connect from " + from);
        const sockaddr_in endpoint = Endpoint(address, port);
        if (connect(client.descriptor_, reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint) != 0) {
            throw std::runtime_error("Cannot connect to " + address);
        }
        client.Enable(IPPROTO_TCP, TCP_NODELAY);
        return client;
    }

    static RawSocket ListeningAt(const std::string& address, int port) {
        RawSocket listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        // Has to come before bind, which could otherwise refuse a port whose earlier connections
        // still linger in TIME_WAIT.
        listener.Enable(SOL_SOCKET, SO_REUSEADDR);
        const sockaddr_in endpoint = Endpoint(address, port);
        if (bind(listener.descriptor_, reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint) != 0 ||
            listen(listener.descriptor_, SOMAXCONN) != 0) {
            throw std::runtime_error("Cannot listen at " + address);
        }
        return listener;
    }

    // The source is left with -1, which its destructor skips, so the descriptor is closed once.
    // The bytes of a half-received frame come along in the decoder.
    RawSocket(RawSocket&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)), decoder_(std::move(other.decoder_)) {}
    ~RawSocket() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int Descriptor() const { return descriptor_; }

    RawSocket Accept() const {
        AwaitReadable();
        RawSocket accepted(accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC));
        accepted.Enable(IPPROTO_TCP, TCP_NODELAY);
        return accepted;
    }

    /// False once the other side has closed.
    bool SendBytes(wire::ByteSpan bytes) const {
        // MSG_NOSIGNAL turns a write to a closed connection into an error result instead of a
        // SIGPIPE, which would end the test program.
        return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }
    bool Send(const wire::Message& message) const { return SendBytes(wire::EncodeFrame(message)); }
    void EndSending() const { shutdown(descriptor_, SHUT_WR); }

    /// Waits for the next message; nothing once the other side has closed.
    std::optional<wire::Message> Receive() {
        // The decoder is asked before the socket: one read can bring several messages, and polling
        // while one of them is still held could wait in vain. A message cut into pieces takes
        // several turns.
        while (true) {
            if (auto message = NextReceived()) return message;
            AwaitReadable();
            if (!ReadOnce()) return std::nullopt;
        }
    }

    /// Skips to the next message with that operation.
    template <class Operation>
    std::optional<wire::Message> Receive(Operation operation) {
        auto message = Receive();
        while (message && message->operation != static_cast<wire::Byte>(operation)) message = Receive();
        return message;
    }

    /// Receive in two halves, for a caller that waits on many sockets by itself.
    bool ReadOnce() {
        std::array<std::uint8_t, 16 * 1024> buffer;
        const ssize_t count = recv(descriptor_, buffer.data(), buffer.size(), 0);
        // 0 means that the other side has closed and a negative count is an error; both give false
        // and leave the decoder as it was.
        if (count > 0) decoder_.Feed({buffer.data(), static_cast<size_t>(count)});
        return count > 0;
    }
    std::optional<wire::Message> NextReceived() { return decoder_.Next(); }

private:
    explicit RawSocket(int descriptor) : descriptor_(descriptor) {
        if (descriptor < 0) throw std::runtime_error("Cannot make a socket");
    }

    static sockaddr_in Endpoint(const std::string& address, int port) {
        return {.sin_family = AF_INET,
                .sin_port = htons(static_cast<std::uint16_t>(port)),
                .sin_addr = {inet_addr(address.c_str())}};
    }

    void Enable(int level, int option) const {
        const int on = 1;
        setsockopt(descriptor_, level, option, &on, sizeof on);
    }

    void AwaitReadable() const {
        constexpr int kPatienceMilliseconds = 60'000;
        pollfd watched{.fd = descriptor_, .events = POLLIN};
        // A hang-up also makes poll return 1, so a closed connection is noticed by recv and not
        // taken for silence.
        if (poll(&watched, 1, kPatienceMilliseconds) != 1)
            throw std::runtime_error("The other side is silent");
    }

    int descriptor_;
    wire::FrameDecoder decoder_;
};

}  // namespace support

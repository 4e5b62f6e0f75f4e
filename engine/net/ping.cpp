/*
 * Tests whether a host accepts a TCP connection, and drops the socket as soon as the attempt
 * succeeds or fails.
 */
#include "engine/net/ping.h"

#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/net/internal/socket.h"

namespace engine {

Ping::Ping(const std::string& host, int port)
    : earliestAnswerSeconds_(Time::Real() + Device::AddedLatency()) {
    if (!Device::IsReachable()) return;
    socket_ = std::make_unique<Socket>(host, port);
    Loop::Network.Listen(*this, &Ping::Poll);
    Loop::Settling.Listen(*this, &Ping::Settle);
}

Ping::~Ping() = default;

bool Ping::IsDone() {
    Poll();
    return answered_ && Time::Real() >= earliestAnswerSeconds_;
}

void Ping::Poll() {
    if (!socket_) return;
    // Called to move the connecting on; any bytes are ignored.
    socket_->Read();
    const Socket::State state = socket_->GetState();
    if (state == Socket::State::Connecting) return;
    answered_ = state == Socket::State::Open;
    socket_.reset();
}

void Ping::Settle() {
    constexpr std::chrono::milliseconds kLongestWait{250};
    Poll();
    if (!socket_) return;
    socket_->Wait(kLongestWait);
    Poll();
}

}  // namespace engine

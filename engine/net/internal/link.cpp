/*
 * Carries framed messages between a service and the game over one socket, on the loop's thread. An
 * outgoing message is encoded, held for half the added latency and then written; incoming bytes
 * are decoded, held for the other half and then queued for the owner to fetch. Pings run through
 * the same queues, so they measure the added latency too, detect a silent server and estimate its
 * clock. Barriers bypass the queues, because they are there to make a stepped run wait for the
 * server. An ended link has no socket, but what it received before can still be fetched.
 */
#include "engine/net/internal/link.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/net/internal/socket.h"
#include "wire/link_protocol.h"

namespace engine {
namespace {

using wire::Message;
using wire::link::GoodbyeReason;
using wire::link::Operation;

// As a due time this releases everything, whatever latency still holds it back.
constexpr double kForever = std::numeric_limits<double>::infinity();
/// Of the machine's time. A server that stalls for this long is given up, so that a stepped run goes on.
constexpr std::chrono::seconds kLongestSettling{30};
/// Bounds the work that a flooding server can cause in one frame.
constexpr int kMostReadsPerPoll = 64;

// Each direction bears half. With an added latency of 0.2, a message sent at 10.0 leaves at 10.1,
// and an answer that comes in at 10.1 is seen at 10.2.
double DueAfterOneWay() {
    return Time::Real() + Device::AddedLatency() / 2;
}

}  // namespace

Link::Link(const std::string& host, int port) {
    if (!Device::IsReachable()) {
        endCause_ = DisconnectCause::ConnectFailed;
        return;
    }
    socket_ = std::make_unique<Socket>(host, port);
    // This starts the silence clock before the connection stands, so an attempt that hangs runs
    // into the same limit.
    SendPing();

    Loop::Network.Listen(*this, &Link::Poll);
    Loop::Presentation.Listen(*this, &Link::Flush);
    Loop::Settling.Listen(*this, &Link::Settle);
    Loop::PauseChanged.Listen(*this, &Link::OnPauseChanged);
    Device::ReachabilityChanged.Listen(*this, [this](bool reachable) {
        if (reachable || !IsOpen()) return;
        // What the latency still holds counts as on its way and is lost with the network. Messages
        // that have already arrived stay.
        incoming_.clear();
        End(DisconnectCause::ConnectionLost);
    });
}

Link::~Link() {
    WriteDueBy(kForever);
}

std::int64_t Link::RealMilliseconds() {
    return std::llround(Time::Real() * 1000);
}

bool Link::Send(const Message& message) {
    if (!IsOpen()) return false;
    try {
        outgoing_.push_back({DueAfterOneWay(), wire::EncodeFrame(message)});
    } catch (const wire::Error& error) {
        // Going on without it would leave the service and the game disagreeing about what was said.
        Log::Error("The connection to the service ends, because {} to send", error.what());
        End(DisconnectCause::ConnectionLost);
        return false;
    }
    return true;
}

void Link::Flush() {
    if (!outgoing_.empty()) WriteDueBy(Time::Real());
}

std::optional<Message> Link::Receive() {
    if (arrived_.empty()) return std::nullopt;
    Message message = std::move(arrived_.front());
    arrived_.pop_front();
    return message;
}

// Unlike End, this overwrites an earlier cause, and EndCause reports it at once because both
// incoming queues are empty.
void Link::Close(DisconnectCause cause) {
    WriteDueBy(kForever);
    socket_.reset();
    incoming_.clear();
    arrived_.clear();
    endCause_ = cause;
}

std::optional<DisconnectCause> Link::EndCause() const {
    return incoming_.empty() && arrived_.empty() ? endCause_ : std::nullopt;
}

void Link::Poll() {
    ReadSocket();
    // Runs before the check for an open link, so that messages held back when the link ended still
    // reach the owner.
    TakeDueMessages();
    if (!IsOpen()) return;

    const std::int64_t now = RealMilliseconds();
    if (unansweredSince_ && now - *unansweredSince_ > wire::link::kSilenceLimitMilliseconds) {
        return End(DisconnectCause::TimedOut);
    }
    if (now - lastPingAt_ >= wire::link::kPingIntervalMilliseconds) SendPing();
    Flush();
}

void Link::Settle() {
    if (!IsOpen()) return;
    Flush();
    // Goes straight to the socket, behind the messages that Flush found due. Those not yet due
    // stay queued.
    socket_->Write(wire::EncodeFrame(Message(Operation::Barrier)));
    ++barriersOwed_;

    const auto deadline = std::chrono::steady_clock::now() + kLongestSettling;
    while (IsOpen() && barriersOwed_ > 0) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left.count() <= 0) return End(DisconnectCause::TimedOut);
        // Rounded up, because a remainder of 0.4 ms would otherwise become a wait of 0 and the
        // loop would spin until the deadline.
        socket_->Wait(std::chrono::ceil<std::chrono::milliseconds>(left));
        ReadSocket();
    }
}

void Link::OnPauseChanged(bool paused) {
    if (paused) {
        // No frame will come to send what the latency holds back.
        Send(Message(Operation::Away, wire::link::kLongestAbsenceMilliseconds));
        WriteDueBy(kForever);
    } else {
        resumedAt_ = RealMilliseconds();
        // Silence during the pause must not count, or the next Poll could time out a healthy link.
        // The ping below starts a new wait.
        unansweredSince_.reset();
        SendPing();
    }
}

void Link::SendPing() {
    lastPingAt_ = RealMilliseconds();
    // Keeps the oldest unanswered ping. If each new ping moved the start, the silence would seem
    // to begin afresh every time.
    if (!unansweredSince_) unansweredSince_ = lastPingAt_;
    Send(Message(Operation::Ping, lastPingAt_));
}

void Link::WriteDueBy(double seconds) {
    wire::Bytes due;
    // Stops at the first frame that is not due, so frames keep their order even if the latency
    // shrinks between two sends. On a closed link the frames taken out are dropped.
    for (; !outgoing_.empty() && outgoing_.front().dueSeconds <= seconds; outgoing_.pop_front()) {
        due.insert(due.end(), outgoing_.front().content.begin(), outgoing_.front().content.end());
    }
    if (IsOpen() && !due.empty()) socket_->Write(due);
}

void Link::ReadSocket() {
    try {
        for (int reads = 0; IsOpen() && reads < kMostReadsPerPoll; ++reads) {
            const wire::ByteSpan bytes = socket_->Read();
            if (bytes.empty()) break;
            decoder_.Feed(bytes);
            // Accept may end the link and destroy the socket, so both loops check again before
            // they go on.
            while (IsOpen()) {
                std::optional<Message> message = decoder_.Next();
                if (!message) break;
                Accept(std::move(*message));
            }
        }
    } catch (const wire::Error& error) {
        Log::Warning("A service sent a malformed frame: {}", error.what());
        End(DisconnectCause::ConnectionLost);
    }
    // The socket turns Closed on a read that brings no bytes, so what came before the end has been
    // decoded by now.
    if (IsOpen() && socket_->GetState() == Socket::State::Closed) End(DisconnectCause::ConnectionLost);
}

void Link::Accept(Message message) {
    // Any frame counts. From here on End reports the true cause instead of a failed connection.
    heardFromServer_ = true;
    switch (static_cast<Operation>(message.operation)) {
        case Operation::BarrierReached: --barriersOwed_; return;
        case Operation::Goodbye: {
            const bool timedOut = GoodbyeReason{message.Get<wire::Byte>(0)} == GoodbyeReason::TimedOut;
            // Takes effect without the latency, yet messages received earlier are still delivered,
            // because EndCause waits for them.
            return End(timedOut ? DisconnectCause::TimedOut : DisconnectCause::ByServer);
        }
        default: incoming_.push_back({DueAfterOneWay(), std::move(message)});
    }
}

void Link::TakeDueMessages() {
    for (; !incoming_.empty() && incoming_.front().dueSeconds <= Time::Real(); incoming_.pop_front()) {
        Message& message = incoming_.front().content;
        if (static_cast<Operation>(message.operation) == Operation::Pong) {
            OnPong(message);
        } else {
            arrived_.push_back(std::move(message));
        }
    }
}

void Link::OnPong(const Message& pong) {
    // Half the range leaves room to subtract clocks, and to add the offset to a local time,
    // without overflow.
    constexpr std::int64_t kLatestClock = std::numeric_limits<std::int64_t>::max() / 2;
    const std::int64_t now = RealMilliseconds();
    std::int64_t sentAt = 0;
    std::int64_t serverTime = 0;
    if (!wire::Unpack(pong.fields, sentAt, serverTime) || sentAt < 0 || sentAt > now || serverTime < 0 ||
        serverTime > kLatestClock) {
        return End(DisconnectCause::ConnectionLost);
    }
    unansweredSince_.reset();
    // An answer that lay waiting through a pause says nothing about the network.
    if (sentAt < resumedAt_) return;

    pingMilliseconds_ = static_cast<int>(now - sentAt);
    // The server read its clock at some moment of the round trip. An estimate that agrees with that is kept,
    // so that the shared clock does not jitter with the network.
    const std::int64_t least = serverTime - now;
    const std::int64_t most = serverTime - sentAt;
    const std::int64_t middle = least + (most - least) / 2;
    // Sent at 1000, answered with 5000 and received at 1100, the offset lies between 3900 and
    // 4000, so the first estimate is 3950. A later answer that allows 3940 to 3980 leaves it
    // alone; one that allows 3960 to 4000 moves it to 3960.
    serverOffsetMilliseconds_ = std::clamp(serverOffsetMilliseconds_.value_or(middle), least, most);
}

// The first cause stands, and before the first frame from the server any cause becomes
// ConnectFailed. Received messages are kept, while unsent ones are dropped.
void Link::End(DisconnectCause cause) {
    socket_.reset();
    outgoing_.clear();
    if (!endCause_) endCause_ = heardFromServer_ ? cause : DisconnectCause::ConnectFailed;
}

}  // namespace engine

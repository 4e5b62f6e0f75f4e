#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/net/disconnect_cause.h"
#include "wire/frame.h"

namespace engine {

class Socket;

/// One connection to a realtime service, under both clients: frames, the send queue, pings and the server's
/// clock, absence while the app is paused, and the device's reachability and added latency. It joins the
/// loop by itself, uses no thread and calls nobody: its owner asks it for what has arrived.
class Link : public Tracked {
public:
    Link(const std::string& host, int port);
    ~Link() override;

    /// Queues a message until Flush or the end of the frame. False when the link has ended.
    bool Send(const wire::Message& message);
    void Flush();
    /// The next message that has arrived.
    std::optional<wire::Message> Receive();
    /// Sends what is queued, drops what has arrived, and ends.
    void Close(DisconnectCause cause);

    bool IsOpen() const { return socket_ != nullptr; }
    /// Why the link ended, once every message before its end has been received.
    std::optional<DisconnectCause> EndCause() const;

    int PingMilliseconds() const { return pingMilliseconds_; }
    /// What to add to the engine's real time to get the server's clock. Nothing until the server has
    /// answered.
    std::optional<std::int64_t> ServerOffsetMilliseconds() const { return serverOffsetMilliseconds_; }
    static std::int64_t RealMilliseconds();

private:
    /// Something that the added latency holds back.
    template <class T>
    struct Held {
        double dueSeconds;
        T content;
    };

    void Poll();
    void Settle();
    void OnPauseChanged(bool paused);
    void SendPing();
    void WriteDueBy(double seconds);
    void ReadSocket();
    void Accept(wire::Message message);
    void TakeDueMessages();
    void OnPong(const wire::Message& pong);
    void End(DisconnectCause cause);

    std::unique_ptr<Socket> socket_;
    wire::FrameDecoder decoder_;
    std::deque<Held<wire::Bytes>> outgoing_;
    std::deque<Held<wire::Message>> incoming_;
    std::deque<wire::Message> arrived_;
    std::optional<DisconnectCause> endCause_;
    bool heardFromServer_ = false;
    int barriersOwed_ = 0;

    std::int64_t lastPingAt_ = 0;
    /// Since when the server has owed an answer to a ping.
    std::optional<std::int64_t> unansweredSince_;
    std::int64_t resumedAt_ = 0;
    int pingMilliseconds_ = 0;
    std::optional<std::int64_t> serverOffsetMilliseconds_;
};

}  // namespace engine

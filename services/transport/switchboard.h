#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/common/clock.h"
#include "services/common/faults.h"
#include "services/common/journal.h"
#include "services/transport/protocol.h"
#include "services/transport/transport_limits.h"

namespace services {

/// The bytes to and from one client. No call blocks. Destroying it closes the connection.
class Stream {
public:
    virtual ~Stream() = default;

    /// How many bytes it put into `buffer`, or nothing at the end of the stream.
    virtual std::optional<size_t> Read(std::span<std::uint8_t> buffer) = 0;
    /// How many of the bytes it is rid of.
    virtual size_t Write(wire::ByteSpan bytes) = 0;
    /// The other end's IP address; empty where there is none.
    virtual std::string Address() const { return {}; }
};

/// Stands between the clients' streams and a protocol, and knows nothing of sockets or threads.
class Switchboard {
public:
    /// One client.
    class Line;

    Switchboard(std::unique_ptr<Protocol> protocol, const Clock& clock, Journal& journal, Faults& faults,
                const TransportLimits& limits = {});
    ~Switchboard();

    /// The result expires when the connection has been closed, and is empty for a connection from an address
    /// that has its most already, which is told goodbye and closed at once.
    std::weak_ptr<Line> Add(std::unique_ptr<Stream> stream);
    /// Serves that client's turn: a bounded part of what it has sent.
    void OnReadable(Line& line);
    /// Does what the clock has made due, gives a turn to each client with more to serve, and goes on with
    /// writes that could not finish.
    void Tick();
    /// Serves all that every client has sent, turn by turn, and ticks.
    void CatchUp();
    void Cut(const std::string& player);

private:
    struct Payer;

    std::shared_ptr<Payer> NewPayer(const Allowance& allowance);
    /// The named payer, made if it is new.
    std::shared_ptr<Payer> PayerNamed(const std::string& name, const Allowance& allowance);
    /// Forgets the payers that no connection uses, once they could send a whole burst again.
    void ForgetIdlePayers();
    /// Takes what the client has sent, up to a turn's worth, and serves what is due of it.
    void Read(Line& line);
    /// Gives another turn to each client that had more than its last turn took.
    void ReadOn();
    void OnMessage(Line& line, wire::Message message);
    void OnRequest(Line& line, wire::Message request);
    void ServeDue(Line& line);
    /// Whether the protocol holds back the line's next request.
    bool IsDeferred(Line& line);
    void RunTimers();
    /// Keeps the line's place among the deadlines true when its deadline moves.
    void SetDeadline(Line& line, Clock::Duration deadline);
    void RemoveClosed();
    void Finish();

    std::unique_ptr<Protocol> protocol_;
    const Clock& clock_;
    const TransportLimits limits_;
    Journal& journal_;
    Faults& faults_;
    std::list<std::shared_ptr<Line>> lines_;
    std::uint64_t lastSerial_ = 0;
    /// The lines whose requests wait, in the order in which they connected, so that a tick wakes only them.
    std::map<std::uint64_t, Line*> waitingLines_;
    /// Each line by a time at which its deadline is looked at again, which is never later than the deadline,
    /// and then by its serial, so that lines that fall silent together are dropped in the order they came.
    std::map<std::pair<Clock::Duration, std::uint64_t>, Line*> deadlines_;
    /// The lines that have more to read than their last turn took, in the order in which they connected.
    std::map<std::uint64_t, Line*> unreadLines_;
    /// Lines that have something to write.
    std::vector<std::shared_ptr<Line>> writing_;
    /// The open connections of each address.
    std::unordered_map<std::string, int> connectionsOf_;
    /// Lines that are closed, of which the protocol has yet to hear.
    std::deque<std::shared_ptr<Line>> closed_;
    bool barrierPending_ = false;
    /// The client whose request is being served, which is charged for what goes to the others.
    Line* serving_ = nullptr;
    /// Those that protocols have named, which outlive their connections until their credit is whole again.
    std::unordered_map<std::string, std::shared_ptr<Payer>> payers_;
    /// Named payers whose connection has closed, oldest first.
    std::deque<std::string> idlePayers_;
};

}  // namespace services

#pragma once

#include <string>

#include "services/common/clock.h"
#include "services/common/service.h"
#include "services/transport/transport_limits.h"
#include "wire/frame.h"
#include "wire/link_protocol.h"

namespace services {

/// A client's connection as a protocol sees it. It stays valid until the protocol's OnClosed returns.
class Connection {
public:
    /// Never blocks. A client that lets too much pile up is dropped.
    virtual void SendFrame(const wire::Bytes& frame) = 0;
    /// Says goodbye and closes. OnClosed follows after the present call into the protocol has returned.
    virtual void Dismiss(wire::link::GoodbyeReason reason = wire::link::GoodbyeReason::Dismissed) = 0;
    /// The client's IP address, as text; empty where there is none.
    virtual const std::string& Address() const = 0;
    /// Names whom what this client's requests send to the others is charged to, so that all the connections
    /// that a protocol gives one name, now and for a while after, share one allowance, the transport's. Until
    /// then each connection is charged on its own.
    virtual void ChargeTo(const std::string& payer) = 0;
    /// Charges what this client's requests send to the others to a second payer as well, with an allowance
    /// of its own, until another is named; an empty name ends it. A payer so named outlives its connections
    /// until its allowance is whole again, whoever uses it next.
    virtual void AlsoChargeTo(const std::string& payer, const Allowance& allowance) = 0;
    /// Until when the payer so named is past its allowance; before now where it is within it or unknown.
    virtual Clock::Duration PayerHeldUntil(const std::string& payer) const = 0;

    void Send(const wire::Message& message) { SendFrame(wire::EncodeFrame(message)); }

protected:
    ~Connection() = default;
};

/// A request as the journal shows it and as a fault names it.
struct RequestSummary {
    std::string player;
    std::string name;
    wire::Value data;
};

/// What a socket service does with its clients' messages. It is called by one thread at a time.
/// A wire::Error from a method that takes a request closes that client's connection.
class Protocol {
public:
    virtual ~Protocol() = default;

    virtual Service Kind() const = 0;
    /// Must leave secrets out, or under keys that the journal masks.
    virtual RequestSummary Summarise(Connection& client, const wire::Message& request) const = 0;
    /// When the clock allows the request to be served, at the earliest. Until then it waits, and so does what
    /// the client sends after it, but its pings are answered. A client that sends much meanwhile is dropped.
    virtual Clock::Duration NotBefore(Connection& /*client*/, const wire::Message& /*request*/) const {
        return {};
    }
    virtual void Serve(Connection& client, const wire::Message& request) = 0;
    /// Answers as a service in trouble would, and changes nothing.
    virtual void Refuse(Connection& client, const wire::Message& request) = 0;
    virtual void OnClosed(Connection& client) = 0;
    /// Does what the clock has made due. Called often.
    virtual void OnTick() = 0;
};

}  // namespace services

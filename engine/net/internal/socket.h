#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "wire/bytes.h"

namespace engine {

/// A TCP connection that blocks only when it is asked to wait.
class Socket {
public:
    enum class State { Connecting, Open, Closed };

    /// Starts to connect. `host` is an address or a name.
    Socket(const std::string& host, int port);
    ~Socket();

    State GetState() const;
    /// What cannot leave at once is kept, and leaves with a later call.
    void Write(wire::ByteSpan bytes);
    /// Some of what has arrived, valid until the next call; empty when there is nothing. Also moves the
    /// connecting and the writing on.
    wire::ByteSpan Read();
    /// Returns as soon as Read may have something to do.
    void Wait(std::chrono::milliseconds longest);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

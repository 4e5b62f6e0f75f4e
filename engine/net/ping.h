#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace engine {

class Socket;

/// Finds out whether a host can be reached, by opening a TCP connection to it. Dropping it ends the attempt.
class Ping : public Tracked {
public:
    Ping(const std::string& host, int port);
    ~Ping() override;

    /// Whether the host has answered. It stays false for one that refuses.
    bool IsDone();

private:
    void Poll();
    void Settle();

    std::unique_ptr<Socket> socket_;
    double earliestAnswerSeconds_;
    bool answered_ = false;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "services/local/local_services.h"
#include "tests/support/bare_engine.h"
#include "tests/support/loopback_address.h"

/// What a client has heard, one line for each event.
class Transcript {
public:
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        lines_.push_back(fmt::vformat(format, fmt::make_format_args(args...)));
    }
    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

/// An engine and the local services on one stepped clock. Any number of clients can share the engine.
class NetworkTest : public testing::Test {
protected:
    /// The default is time enough for a request, its answer, and one more of each.
    void Step(int frames = 3) {
        for (int frame = 0; frame < frames; ++frame) Frame(engine::Time::kFrameSeconds);
    }

    /// In long frames, since the clients go by real time alone.
    void Wait(double seconds) {
        constexpr double kFrameSeconds = 0.25;
        for (double waited = 0; waited < seconds; waited += kFrameSeconds) Frame(kFrameSeconds);
    }

    void Away(double seconds) {
        bare.loop.SetPaused(true);
        services.Advance(seconds);
        bare.clock.Advance(seconds);
        bare.loop.SetPaused(false);
    }

    void Frame(double seconds) {
        services.Advance(seconds);
        bare.clock.Advance(seconds);
        bare.loop.Settle();
        bare.loop.RunFrame(/*draw=*/false);
    }

    services::LocalServices services{{.address = support::OwnLoopbackAddress(),
                                      .clock = services::Clock::Mode::Stepped,
                                      .keepJournalInMemory = true}};
    support::BareEngine bare;
};

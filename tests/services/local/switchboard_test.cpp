/*
 * Runs the switchboard on in-memory streams and checks that one client's flood of requests is
 * spread over several turns while another client is answered in between. A `Script` hands out
 * frames prepared beforehand and stores what is written to it; the fixture keeps a shared pointer
 * to those stored bytes and counts answers by decoding them. The test calls `OnReadable` and
 * `Tick` itself, so it decides when a turn happens.
 */
#include "services/transport/switchboard.h"

#include <gtest/gtest.h>

#include "services/rooms/room_service.h"
#include "wire/room_protocol.h"

namespace services {
namespace {

using wire::Byte;
using wire::Message;
using wire::rooms::Notice;
using wire::rooms::Request;

/// A client's end that has sent all it will at once, and keeps what it is sent.
class Script final : public Stream {
public:
    explicit Script(std::string address) : address_(std::move(address)) {}

    void Say(const Message& message) {
        const wire::Bytes frame = wire::EncodeFrame(message);
        said_.insert(said_.end(), frame.begin(), frame.end());
    }

    std::optional<size_t> Read(std::span<std::uint8_t> buffer) override {
        // When everything has been read this gives 0 and not an empty optional, and the line lives
        // on, as the test's last check requires.
        const size_t count = std::min(buffer.size(), said_.size() - read_);
        std::copy_n(said_.begin() + static_cast<std::ptrdiff_t>(read_), count, buffer.begin());
        read_ += count;
        return count;
    }
    size_t Write(wire::ByteSpan bytes) override {
        heard_->insert(heard_->end(), bytes.begin(), bytes.end());
        // Takes whatever it is given, so the switchboard is never left with a partial write.
        return bytes.size();
    }
    std::string Address() const override { return address_; }

    /// Outlives the stream, which the switchboard owns.
    std::shared_ptr<wire::Bytes> heard_ = std::make_shared<wire::Bytes>();

private:
    const std::string address_;
    wire::Bytes said_;
    size_t read_ = 0;
};

class SwitchboardTest : public testing::Test {
protected:
    /// The stream goes to the switchboard; what it is sent stays readable here.
    std::pair<std::weak_ptr<Switchboard::Line>, std::shared_ptr<wire::Bytes>> Add(
        std::unique_ptr<Script> script) {
        // Copied before the move below, after which `script` is null.
        std::shared_ptr<wire::Bytes> heard = script->heard_;
        return {board.Add(std::move(script)), heard};
    }

    static int Count(const wire::Bytes& heard, Byte operation) {
        wire::FrameDecoder decoder;
        // Decodes from the first byte on each call, so the counts are totals since the start and
        // not since the last call.
        decoder.Feed(heard);
        int count = 0;
        for (std::optional<Message> message = decoder.Next(); message; message = decoder.Next())
            count += message->operation == operation;
        return count;
    }

    Clock clock{Clock::Mode::Stepped};
    Journal journal;
    Faults faults;
    // Built from the three members above, so it has to stay below them.
    Switchboard board{std::make_unique<RoomService>(clock), clock, journal, faults};
};

TEST_F(SwitchboardTest, AClientThatSendsAGreatDealAtOnceIsServedTurnByTurnAndTheOthersInBetween) {
    constexpr int kRequests = 2'000;
    auto flood = std::make_unique<Script>("127.0.0.2");
    flood->Say(Message(Request::Hello, wire::rooms::kVersion, "game", "flooder", "flooder"));
    for (int request = 0; request < kRequests; ++request) {
        // No room exists, so each of these requests is answered by one refusal, and the number of
        // refusals tells how many requests were served.
        flood->Say(Message(Request::Enter, static_cast<Byte>(wire::rooms::EntryKind::Random), "",
                           wire::Table{{"mode", "none"}}));
    }
    auto honest = std::make_unique<Script>("127.0.0.3");
    honest->Say(Message(wire::link::Operation::Ping, std::int64_t{7}));
    const auto [flooder, flooderHeard] = Add(std::move(flood));
    const auto [pinger, pingerHeard] = Add(std::move(honest));

    // One call is one turn, and it returns with most of the flood still waiting.
    board.OnReadable(*flooder.lock());
    const int firstTurn = Count(*flooderHeard, static_cast<Byte>(Notice::EntryRefused));
    EXPECT_GT(firstTurn, 0);
    EXPECT_LE(firstTurn, TransportLimits().mostMessagesPerTurn);
    board.OnReadable(*pinger.lock());
    EXPECT_EQ(Count(*pingerHeard, static_cast<Byte>(wire::link::Operation::Pong)), 1);

    // The rest is served at the following ticks, and nothing of it is lost.
    for (int tick = 0;
         tick < kRequests && Count(*flooderHeard, static_cast<Byte>(Notice::EntryRefused)) < kRequests;
         ++tick) {
        // A tick that serves even one request is enough to finish within 2,000 ticks; the bound on
        // `tick` ends the loop if ticks serve nothing.
        board.Tick();
    }
    EXPECT_EQ(Count(*flooderHeard, static_cast<Byte>(Notice::EntryRefused)), kRequests);
    // A long backlog must not cost the client its connection.
    EXPECT_FALSE(flooder.expired());
}

}  // namespace
}  // namespace services

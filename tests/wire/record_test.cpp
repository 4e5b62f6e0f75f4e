#include "wire/record.h"

#include <gtest/gtest.h>

#include "tests/support/mutation.h"

namespace wire {
namespace {

using namespace std::string_view_literals;

struct Seat {
    std::optional<std::string> name;
    int actor = 0;
    Byte color = 0;
    bool operator==(const Seat&) const = default;
};
const RecordFormat<Seat> kSeat{
    "g.Seat", "Lib", {{"n", &Seat::name}, {"a", &Seat::actor}, {"c", &Seat::color}}};

struct Snapshot {
    IntArray order;
    float seconds = 0;
    std::string note;
    Bytes tiles;
    bool paused = false;
    IntArray winners;
    bool operator==(const Snapshot&) const = default;
};
const RecordFormat<Snapshot> kSnapshot{"g.Snapshot",
                                       "Lib",
                                       {{"order", &Snapshot::order},
                                        {"seconds", &Snapshot::seconds},
                                        {"note", &Snapshot::note},
                                        {"tiles", &Snapshot::tiles},
                                        {"paused", &Snapshot::paused},
                                        {"winners", &Snapshot::winners}}};

/// Its note is long enough for a length of two bytes.
const Snapshot kSample{{3, -100}, 1.5f, std::string(130, 'x'), {7, 200}, true, {}};

Bytes SeatBytes(std::string_view nameRecord) {
    std::string text;
    text += "\x00\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"sv;
    text += "\x0c\x02\0\0\0\x03Lib"sv;
    text += "\x05\x01\0\0\0\x06g.Seat\x03\0\0\0\x01n\001a\001c"sv;
    text += "\x01\x00\x00\x08\x02\x02\0\0\0"sv;
    text += nameRecord;
    text += "\x9c\xff\xff\xff\x01\x0b"sv;
    return {text.begin(), text.end()};
}

TEST(Record, HasThePublishedLayout) {
    const std::pair<Seat, Bytes> cases[] = {
        {{"Sam", -100, 1}, SeatBytes("\x06\x03\0\0\0\x03Sam"sv)},
        {{std::nullopt, -100, 1}, SeatBytes("\x0a")},
    };
    for (const auto& [seat, bytes] : cases) {
        EXPECT_EQ(kSeat.Write(seat), bytes);
        EXPECT_EQ(kSeat.Read(bytes), seat);
    }
}

TEST(Record, ArraysAndLongTextsComeBack) {
    EXPECT_EQ(kSnapshot.Read(kSnapshot.Write(kSample)), kSample);
}

TEST(Record, OnlyOneWholeObjectOfTheExpectedClassIsRead) {
    auto otherClass = kSeat;
    otherClass.className = "g.Sofa";
    auto otherMembers = kSeat;
    std::swap(otherMembers.members[1].pointer, otherMembers.members[2].pointer);
    EXPECT_FALSE(kSeat.Read(otherClass.Write({})));
    EXPECT_FALSE(kSeat.Read(otherMembers.Write({})));

    Bytes bytes = kSnapshot.Write(kSample);
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(kSnapshot.Read(ByteSpan(bytes).first(size))) << size;
    bytes.push_back(0);
    EXPECT_FALSE(kSnapshot.Read(bytes));
}

TEST(Record, MutatedOnesAreRefusedOrHoldNoMoreThanTheirBytes) {
    Snapshot small = kSample;
    small.note = "note";
    const Bytes bytes = kSnapshot.Write(small);
    std::mt19937 random(2);
    int accepted = 0;
    for (int round = 0; round < 20'000; ++round) {
        const Bytes mutant = support::Mutated(bytes, random);
        const std::optional<Snapshot> read = kSnapshot.Read(mutant);
        if (!read) continue;
        ++accepted;
        ASSERT_LT(read->order.size() * sizeof(int) + read->note.size() + read->tiles.size(), mutant.size());
        const Bytes again = kSnapshot.Write(*read);
        ASSERT_EQ(kSnapshot.Write(kSnapshot.Read(again).value()), again);
    }
    EXPECT_GT(accepted, 100);
    EXPECT_LT(accepted, 10'000);
}

}  // namespace
}  // namespace wire

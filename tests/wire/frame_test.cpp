/*
 * Checks the wire format of messages: the exact bytes of a frame, decoding from a stream cut in
 * pieces, refusal of malformed input, and the unpacking of values and custom types. EveryType
 * supplies a message with many kinds of value, and Decode feeds one buffer to a fresh decoder.
 */
#include "wire/frame.h"

#include <gtest/gtest.h>

#include "tests/support/mutation.h"
#include "wire/custom_type.h"

namespace wire {
namespace {

enum class Operation : Byte { Sample = 42 };

Message EveryType() {
    return Message(Operation::Sample, Value(), true, Byte{200}, -7, std::int64_t{1} << 40, 1.5f, 2.25,
                   "string", Text{"text"}, IntArray{1, -100}, Bytes{0, 255}, Array{Byte{1}, 1, Array{}},
                   Table{{"key", Table{{"inner", false}}}}, Custom{84, {4, 0}});
}

std::optional<Message> Decode(const Bytes& bytes) {
    FrameDecoder decoder;
    decoder.Feed(bytes);
    return decoder.Next();
}

Bytes Framed(Bytes body) {
    Bytes frame;
    // The length counts the body without its own four bytes. A true one lets a test reach the
    // fault inside the body.
    ByteWriter(frame).Write(static_cast<std::uint32_t>(body.size()));
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

TEST(Frame, HasTheDocumentedLayout) {
    // Numbers are little-endian: 258 becomes 2, 1, 0, 0. The length 18 is 1 for the operation, 4
    // for the field count, 2 for the byte, 5 for the int and 6 for the string.
    EXPECT_EQ(EncodeFrame(Message(Operation::Sample, Byte{6}, 258, "a")),
              (Bytes{18, 0, 0, 0, 42, 3, 0, 0, 0, 2, 6, 3, 2, 1, 0, 0, 7, 1, 0, 0, 0, 'a'}));
}

TEST(Frame, ValuesKeepTheirTypesHoweverTheStreamIsCut) {
    const Bytes frame = EncodeFrame(EveryType());
    Bytes stream = frame;
    stream.insert(stream.end(), frame.begin(), frame.end());

    // Cut into single bytes, into pieces of seven, into one whole frame with the start of the
    // next, and with both frames at once.
    for (const size_t piece : {size_t{1}, size_t{7}, frame.size() + 3, stream.size()}) {
        FrameDecoder decoder;
        std::vector<Message> messages;
        for (size_t at = 0; at < stream.size(); at += piece) {
            decoder.Feed(ByteSpan(stream).subspan(at, std::min(piece, stream.size() - at)));
            while (auto message = decoder.Next()) messages.push_back(*message);
        }
        EXPECT_EQ(messages, std::vector(2, EveryType())) << "in pieces of " << piece;
    }
}

TEST(Frame, MalformedOnesAreRefused) {
    Bytes tooDeep{42, 1, 0, 0, 0};
    for (int depth = 0; depth < kMaxDepth; ++depth) tooDeep.insert(tooDeep.end(), {11, 1, 0, 0, 0});
    tooDeep.push_back(0);

    // Decode gives nothing for a frame that is merely incomplete, so each case has to throw to
    // pass. The oversized one is a length of 1 + 4 * 65536 = 262145 with no body behind it.
    const std::map<std::string, Bytes> cases{
        {"empty", Framed({})},
        {"oversized, known from its length alone", {1, 0, 4, 0}},
        {"unknown type", Framed({42, 1, 0, 0, 0, 14})},
        {"truth value 2", Framed({42, 1, 0, 0, 0, 1, 2})},
        {"missing field", Framed({42, 2, 0, 0, 0, 0})},
        {"string past the end", Framed({42, 1, 0, 0, 0, 7, 9, 0, 0, 0, 'a'})},
        {"four billion ints", Framed({42, 1, 0, 0, 0, 9, 255, 255, 255, 255})},
        {"bytes after the message", Framed({42, 0, 0, 0, 0, 0})},
        {"nested too deeply", Framed(tooDeep)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_THROW(Decode(bytes), Error) << name;
    // The bytes alone reach the limit, so the operation and the field count before them go past
    // it.
    EXPECT_THROW(EncodeFrame(Message(Operation::Sample, Bytes(kMaxFrameBytes))), Error);
}

TEST(Frame, MutatedOnesAreRefusedOrDecodeToSomethingThatTravelsAgain) {
    const Bytes frame = EncodeFrame(EveryType());
    const Bytes body(frame.begin() + sizeof(std::uint32_t), frame.end());
    std::mt19937 random(1);
    int refused = 0;
    int accepted = 0;
    for (int round = 0; round < 20'000; ++round) {
        // Mostly with a true length, or few mutants would get past it.
        const Bytes mutant =
            round % 8 == 0 ? support::Mutated(frame, random) : Framed(support::Mutated(body, random));
        std::optional<Message> message;
        try {
            message = Decode(mutant);
        } catch (const Error&) {
            ++refused;
        }
        // Neither refused nor decoded: a mutated length can promise more bytes than there are.
        if (!message) continue;
        ++accepted;
        const Bytes again = EncodeFrame(*message);
        // Bytes are compared, not messages, as a mutated float may be NaN, which does not equal
        // itself.
        ASSERT_EQ(EncodeFrame(*Decode(again)), again);
        ASSERT_FALSE(ToJson(message->fields).empty());
    }
    EXPECT_GT(refused, 1000);
    EXPECT_GT(accepted, 1000);
}

TEST(Value, UnpackTakesOnlyTheExactShape) {
    int actor = 0;
    Byte dice = 0;
    for (const Value& payload :
         {Value(), Value(Array{3}), Value(Array{3, 6}), Value(Array{3, Byte{6}, true})}) {
        EXPECT_FALSE(Unpack(payload, actor, dice)) << ToJson(payload);
    }
    // The refused arrays each began with a fitting 3, yet actor was not touched.
    EXPECT_EQ(actor, 0);
    ASSERT_TRUE(Unpack(Value(Array{3, Byte{6}}), actor, dice));
    EXPECT_EQ(std::pair(actor, dice), std::pair(3, Byte{6}));
}

TEST(Value, ACustomTypeIsReadOnlyFromItsOwnCodeAndShape) {
    enum class Suit : Byte { Hearts = 2 };
    CustomType<Suit>::Register(
        84, [](const Suit& suit) { return Bytes{static_cast<Byte>(suit)}; },
        [](ByteSpan bytes) { return bytes.size() == 1 ? std::optional(Suit{bytes[0]}) : std::nullopt; });

    EXPECT_EQ(CustomType<Suit>::Unwrap(CustomType<Suit>::Wrap(Suit::Hearts)), Suit::Hearts);
    // Another code, the right code with two bytes, and plain bytes without a code.
    for (const Value& other : {Value(Custom{85, {2}}), Value(Custom{84, {2, 2}}), Value(Bytes{2})}) {
        EXPECT_FALSE(CustomType<Suit>::Unwrap(other)) << ToJson(other);
    }
}

}  // namespace
}  // namespace wire

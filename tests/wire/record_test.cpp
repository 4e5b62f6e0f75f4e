/*
 * Checks how plain structs are written to and read from a published binary format. A RecordFormat
 * names the class, its library and its members, and Write, Read and Parse work from it: Parse
 * throws with a reason where Read gives nothing. Streams are put together by hand from byte
 * constants, first for the exact layout, then in forms that Write does not produce and in broken
 * ones. The last tests mutate good streams and check that what is still accepted stays small and
 * survives another round trip.
 */
#include "wire/record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/mutation.h"

namespace wire {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

struct Seat {
    std::optional<std::string> name;
    int actor = 0;
    Byte color = 0;
    bool operator==(const Seat&) const = default;
};
// The names are those in the stream, and the values follow in the same order; the pointers give
// each value's type.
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

// The bytes of a Seat with actor -100 and color 1 whose name is the given record, so that tests
// can put a good, null or broken text into a stream that is otherwise right.
Bytes SeatBytes(std::string_view nameRecord) {
    std::string text;
    // The sv suffix keeps the zero bytes; with a plain literal, appending would stop at the first
    // of them.
    text += "\x00\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"sv;
    text += "\x0c\x02\0\0\0\x03Lib"sv;
    // Octal before a and c, because \x01a would take the letter as another hex digit; n is none,
    // so \x01n is fine.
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

/// A string record of id 3 that holds `text`, which must be shorter than 128 bytes.
std::string NameRecord(std::string_view text) {
    // The length fits one byte up to 127. The s suffix keeps the zeros of the id.
    return "\x06\x03\0\0\0"s + static_cast<char>(text.size()) + std::string(text);
}

TEST(Record, TextsAreUtf8BothWaysAndARefusalSaysWhatIsWrong) {
    // Bytes count from 1, and the one named is where the faulty character begins: in the third
    // case x is byte 1, so the surrogate is at byte 2.
    const std::pair<std::string_view, std::string_view> refused[] = {
        {"caf\xe9", "its byte 4 begins a character that is cut short"},  // Latin-1
        {"\xc0\xaf", "its byte 1 begins a character in more bytes than it needs"},
        {"x\xed\xa0\x80", "its byte 2 begins a surrogate, which is no character"},
        {"ab\xe2", "its byte 3 begins a character that is cut short"},
        {"\xf4\x90\x80\x80", "its byte 1 begins a code point past U+10FFFF"},
        {"\x80", "its byte 1 continues no character"},
        {"ok\xff", "its byte 3 never occurs in UTF-8"},
    };
    for (const auto& [text, fault] : refused) {
        const Bytes bytes = SeatBytes(NameRecord(text));
        const std::string message = "a member's text is not valid UTF-8: "s + std::string(fault);
        // Parse throws the reason, while Read gives nothing and puts the same words into the
        // string it is handed.
        EXPECT_THAT([&] { kSeat.Parse(bytes); }, testing::ThrowsMessage<Error>(testing::StrEq(message)))
            << text;
        std::string refusal;
        EXPECT_FALSE(kSeat.Read(bytes, &refusal)) << text;
        EXPECT_EQ(refusal, message);
    }
    // Characters of one, two, three and four bytes: the space, the Arabic letters, the euro sign
    // and a Gothic letter.
    EXPECT_EQ(kSeat.Read(SeatBytes(NameRecord("مرحبا €𐍈")))->name, "مرحبا €𐍈");

    // The header takes 17 bytes and the library's record 6 more before its name, so the L is at
    // index 17 + 6 = 23.
    Bytes badLibrary = SeatBytes("\x0a");
    badLibrary[23] = 0xff;  // the L of "Lib"
    EXPECT_THAT([&] { kSeat.Parse(badLibrary); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("a library's name is not valid UTF-8")));

    // Write does not refuse a bad text but puts U+FFFD in place of the bad byte, so what it wrote
    // can be read back.
    const Seat latin{"caf\xe9", 1, 2};
    EXPECT_EQ(kSeat.Read(kSeat.Write(latin))->name, "caf\uFFFD");
}

/// Three arrays, for the forms in which writers of the format place them.
struct Hand {
    IntArray left;
    IntArray right;
    Bytes marks;
    bool operator==(const Hand&) const = default;
};
const RecordFormat<Hand> kHand{
    "g.Hand", "Lib", {{"l", &Hand::left}, {"r", &Hand::right}, {"m", &Hand::marks}}};

namespace hand {
// Stream joins the pieces below. A digit at the end of a name is the record's id, or the id that a
// kTo piece refers to. The library has id 2 and the object id 1, so the arrays begin at 3.
constexpr auto kHeader = "\x00\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"sv;
constexpr auto kLibrary = "\x0c\x02\0\0\0\x03Lib"sv;
constexpr auto kClass =
    "\x05\x01\0\0\0\x06g.Hand\x03\0\0\0\x01l\x01r\x01m\x07\x07\x07\x08\x08\x02\x02\0\0\0"sv;
constexpr auto kEnd = "\x0b"sv;
constexpr auto kNull = "\x0a"sv;
constexpr auto kTo1 = "\x09\x01\0\0\0"sv;
constexpr auto kTo3 = "\x09\x03\0\0\0"sv;
constexpr auto kTo4 = "\x09\x04\0\0\0"sv;
constexpr auto kTo5 = "\x09\x05\0\0\0"sv;
constexpr auto kTo6 = "\x09\x06\0\0\0"sv;
// Primitive arrays: id, length, element type, elements.
constexpr auto kOneTwo3 = "\x0f\x03\0\0\0\x02\0\0\0\x08\x01\0\0\0\x02\0\0\0"sv;
// An empty array still has an element type, here that of the numbers in kOneTwo3.
constexpr auto kEmpty4 = "\x0f\x04\0\0\0\0\0\0\0\x08"sv;
constexpr auto kNine5 = "\x0f\x05\0\0\0\x01\0\0\0\x02\x09"sv;
constexpr auto kNine6 = "\x0f\x06\0\0\0\x01\0\0\0\x02\x09"sv;
// Binary arrays: id, shape, rank, lengths, element type and its primitive type, elements.
constexpr auto kBinaryOneTwo3 = "\x07\x03\0\0\0\x00\x01\0\0\0\x02\0\0\0\x00\x08\x01\0\0\0\x02\0\0\0"sv;
// The same id and content as kNine5 in the other form, so either can stand for the array that a
// member awaits.
constexpr auto kBinaryNine5 = "\x07\x05\0\0\0\x00\x01\0\0\0\x01\0\0\0\x00\x02\x09"sv;
constexpr auto kOther7 = "\x0c\x07\0\0\0\x05Other"sv;
constexpr auto kOther8 = "\x0c\x08\0\0\0\x05Other"sv;
constexpr auto kOther9 = "\x0c\x09\0\0\0\x05Other"sv;

Bytes Stream(std::initializer_list<std::string_view> records) {
    Bytes bytes;
    for (const std::string_view record : records) bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

/// A stream whose first member refers to the array with id 3 and whose other two are null, with `record`
/// standing after the object where that array should come.
Bytes AwaitedByTheFirstMember(std::string_view record) {
    return Stream({kHeader, kLibrary, kClass, kTo3, kNull, kNull, record, kEnd});
}
}  // namespace hand

struct HandForm {
    std::string_view form;
    Bytes bytes;
    Hand hand;
};

std::vector<HandForm> FormsOfOtherWriters() {
    using namespace hand;
    const Hand full{{1, 2}, {1, 2}, {9}};
    // Each form gives a stream and the Hand it has to be read as. In the first, left and right
    // refer to the empty array 4 and marks to 5, which makes {}, {}, {9}. In the fifth, right is
    // null, which is read as an empty array.
    return {
        {"two members share an empty array",
         Stream({kHeader, kLibrary, kClass, kTo4, kTo4, kTo5, kEmpty4, kNine5, kEnd}),
         {{}, {}, {9}}},
        {"a member refers back to an array written in another's place",
         Stream({kHeader, kLibrary, kClass, kOneTwo3, kTo3, kTo5, kNine5, kEnd}), full},
        {"a member refers ahead to an array written in another's place",
         Stream({kHeader, kLibrary, kClass, kTo3, kOneTwo3, kTo5, kNine5, kEnd}), full},
        {"members refer back to arrays written before the object",
         Stream({kHeader, kLibrary, kNine5, kOneTwo3, kClass, kTo3, kTo3, kTo5, kEnd}), full},
        {"binary arrays, after the object and in a member's place",
         Stream({kHeader, kLibrary, kClass, kTo3, kNull, kBinaryNine5, kBinaryOneTwo3, kEnd}),
         {{1, 2}, {}, {9}}},
        {"libraries that nothing uses, between any two records",
         Stream({kHeader, kOther7, kLibrary, kClass, kOther8, kTo3, kTo3, kTo5, kOneTwo3, kOther9, kNine5,
                 "\x0c\x0a\0\0\0\x05Other"sv, kEnd}),
         full},
    };
}

TEST(Record, TheFormsOfOtherWritersAreRead) {
    using namespace hand;
    // What Write itself makes: a reference for each member, with ids 3, 4 and 5 in their order,
    // and the arrays after the object. An empty array is written out, not turned into null. This
    // is asserted first because the other forms are built from the same pieces.
    const Hand written{{1, 2}, {}, {9}};
    ASSERT_EQ(kHand.Write(written),
              Stream({kHeader, kLibrary, kClass, kTo3, kTo4, kTo5, kOneTwo3, kEmpty4, kNine5, kEnd}));
    for (const auto& [form, bytes, hand] : FormsOfOtherWriters()) {
        EXPECT_NO_THROW(kHand.Parse(bytes)) << form;
        EXPECT_EQ(kHand.Read(bytes), hand) << form;
    }
}

TEST(Record, WhatNoMemberCanHoldIsRefusedAndSaysWhy) {
    using namespace hand;
    // What is wrong, the stream, and words that the refusal has to contain. Sizes are tried at
    // both ends: the negative length is -1, and the one past the data is 0x7fffffff = 2147483647
    // elements with a single number behind it, so a length must be measured against the bytes that
    // are left.
    const std::tuple<std::string_view, Bytes, std::string_view> cases[] = {
        {"a member refers to the object itself",
         Stream({kHeader, kLibrary, kClass, kTo1, kTo4, kTo5, kEmpty4, kNine5, kEnd}), "not an array"},
        {"a member of numbers refers to bytes",
         Stream({kHeader, kLibrary, kClass, kTo5, kTo4, kTo5, kEmpty4, kNine5, kEnd}),
         "another type than its member"},
        {"a binary array of bytes for a member of numbers",
         Stream({kHeader, kLibrary, kClass, kBinaryNine5, kNull, kNull, kEnd}),
         "another type than its member"},
        {"a shared array that never comes",
         Stream({kHeader, kLibrary, kClass, kTo6, kTo6, kTo5, kNine5, kEnd}), "is missing"},
        {"an array that no member refers to, after the object",
         Stream({kHeader, kLibrary, kClass, kTo3, kTo3, kTo5, kOneTwo3, kNine5, kNine6, kEnd}),
         "belongs to no member"},
        {"an array that no member refers to, before the object",
         Stream({kHeader, kLibrary, kNine6, kClass, kTo3, kTo3, kTo5, kOneTwo3, kNine5, kEnd}),
         "belongs to no member"},
        {"two arrays with one id",
         Stream({kHeader, kLibrary, kClass, kTo3, kTo3, kTo5, kOneTwo3, kOneTwo3, kEnd}), "id is used twice"},
        {"an array with the object's id",
         Stream({kHeader, kLibrary, "\x0f\x01\0\0\0\0\0\0\0\x08"sv, kClass, kTo1, kNull, kNull, kEnd}),
         "id is used twice"},
        {"a text in an array's place",
         Stream({kHeader, kLibrary, kClass, "\x06\x03\0\0\0\x01x"sv, kNull, kNull, kEnd}),
         "a member that holds an array has another record"},
        {"a text in place of an awaited array", AwaitedByTheFirstMember("\x06\x03\0\0\0\x01x"sv),
         "is missing"},
        {"a jagged array",
         Stream({kHeader, kLibrary, kClass, kTo3, kNull, kNull,
                 "\x07\x03\0\0\0\x01\x01\0\0\0\x01\0\0\0\x07\x08\x09\x04\0\0\0"sv, kEmpty4, kEnd}),
         "only single-dimension arrays are read"},
        {"a rectangular array",
         AwaitedByTheFirstMember("\x07\x03\0\0\0\x02\x02\0\0\0\x01\0\0\0\x01\0\0\0\x00\x08\x05\0\0\0"sv),
         "only single-dimension arrays are read"},
        {"an array with a lower bound",
         AwaitedByTheFirstMember("\x07\x03\0\0\0\x03\x01\0\0\0\x01\0\0\0\x01\0\0\0\x00\x08\x05\0\0\0"sv),
         "only single-dimension arrays are read"},
        {"a single-dimension array of rank 2",
         AwaitedByTheFirstMember("\x07\x03\0\0\0\x00\x02\0\0\0\x01\0\0\0\x01\0\0\0\x00\x08\x05\0\0\0"sv),
         "rank other than 1"},
        {"a negative length",
         AwaitedByTheFirstMember("\x07\x03\0\0\0\x00\x01\0\0\0\xff\xff\xff\xff\x00\x08"sv),
         "length is negative"},
        {"a length past the data",
         AwaitedByTheFirstMember("\x07\x03\0\0\0\x00\x01\0\0\0\xff\xff\xff\x7f\x00\x08\x05\0\0\0"sv),
         "longer than the data"},
        {"an array of strings",
         AwaitedByTheFirstMember("\x07\x03\0\0\0\x00\x01\0\0\0\x01\0\0\0\x01\x06\x06\0\0\0\x01x"sv),
         "strings or objects"},
        {"an array of objects",
         AwaitedByTheFirstMember("\x07\x03\0\0\0\x00\x01\0\0\0\x01\0\0\0\x02\x08\x08\x07\0\0\0"sv),
         "strings or objects"},
        {"an array of 16-bit numbers",
         AwaitedByTheFirstMember("\x07\x03\0\0\0\x00\x01\0\0\0\x01\0\0\0\x00\x07\x07\0"sv),
         "numbers of a type that no member has"},
        {"no library before the object", Stream({kHeader, kOther7, kClass, kNull, kNull, kNull, kEnd}),
         "library is not declared"},
        {"a library declared twice", Stream({kHeader, kLibrary, kClass, kNull, kNull, kNull, kLibrary, kEnd}),
         "library's id is used twice"},
        {"a library with id 0",
         Stream({kHeader, kLibrary, "\x0c\0\0\0\0\x01x"sv, kClass, kNull, kNull, kNull, kEnd}),
         "library's id is not positive"},
        {"another root",
         Stream({"\x00\x02\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"sv, kLibrary, kClass, kNull, kNull, kNull,
                 kEnd}),
         "expected header"},
        {"a second object",
         Stream({kHeader, kLibrary, kClass, kNull, kNull, kNull, kClass, kNull, kNull, kNull, kEnd}),
         "does not end after its object"},
        {"bytes after the end", Stream({kHeader, kLibrary, kClass, kNull, kNull, kNull, kEnd, kEnd}),
         "follow the end"},
    };
    // The reason is checked as well, since a stream refused for something else would prove nothing
    // about the rule in question.
    for (const auto& [what, bytes, why] : cases) {
        EXPECT_THAT([&] { kHand.Parse(bytes); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(std::string(why))))
            << what;
    }
    // Nor do texts refer to each other: no record has two.
    EXPECT_THAT(
        [&] { kSeat.Parse(SeatBytes("\x09\x03\0\0\0"sv)); },
        testing::ThrowsMessage<Error>(testing::HasSubstr("a member that holds a text has another record")));
}

TEST(Record, ArraysAndLongTextsComeBack) {
    EXPECT_EQ(kSnapshot.Read(kSnapshot.Write(kSample)), kSample);
}

TEST(Record, OnlyOneWholeObjectOfTheExpectedClassIsRead) {
    auto otherClass = kSeat;
    otherClass.className = "g.Sofa";
    auto otherMembers = kSeat;
    // The names stay in place, but a now leads to the Byte and c to the int, so this stream
    // differs from one of kSeat in its types and not in its names.
    std::swap(otherMembers.members[1].pointer, otherMembers.members[2].pointer);
    EXPECT_FALSE(kSeat.Read(otherClass.Write({})));
    EXPECT_FALSE(kSeat.Read(otherMembers.Write({})));

    Bytes bytes = kSnapshot.Write(kSample);
    // Each shorter beginning of the stream, from no bytes up to one short of the whole, has to be
    // refused.
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(kSnapshot.Read(ByteSpan(bytes).first(size))) << size;
    bytes.push_back(0);
    EXPECT_FALSE(kSnapshot.Read(bytes));
}

TEST(Record, MutatedOnesAreRefusedOrHoldNoMoreThanTheirBytes) {
    Snapshot small = kSample;
    // A short note, or many mutants would differ just in its 130 letters and leave the structure
    // untouched.
    small.note = "note";
    const Bytes bytes = kSnapshot.Write(small);
    std::mt19937 random(2);
    int accepted = 0;
    for (int round = 0; round < 20'000; ++round) {
        const Bytes mutant = support::Mutated(bytes, random);
        const std::optional<Snapshot> read = kSnapshot.Read(mutant);
        if (!read) continue;
        ++accepted;
        // A mutated length must not yield more than the stream could carry. Unmutated, the sum is
        // 2 * 4 + 4 + 2 = 14 bytes, well below the size of the stream.
        ASSERT_LT(read->order.size() * sizeof(int) + read->note.size() + read->tiles.size(), mutant.size());
        const Bytes again = kSnapshot.Write(*read);
        // Compared as bytes, because mutated seconds can be NaN, and such a Snapshot does not
        // equal itself.
        ASSERT_EQ(kSnapshot.Write(kSnapshot.Read(again).value()), again);
    }
    // Too few would leave the checks above without work; half or more would mean that the reader
    // lets damage pass or that the mutants hardly differ.
    EXPECT_GT(accepted, 100);
    EXPECT_LT(accepted, 10'000);
}

TEST(Record, MutatedFormsOfOtherWritersAreRefusedOrHoldNoMoreThanTheirBytes) {
    std::mt19937 random(3);
    for (const auto& [form, bytes, hand] : FormsOfOtherWriters()) {
        // Counted for each form, so that one whose mutants are always refused cannot hide behind
        // the others.
        int accepted = 0;
        for (int round = 0; round < 5'000; ++round) {
            const Bytes mutant = support::Mutated(bytes, random);
            const std::optional<Hand> read = kHand.Read(mutant);
            if (!read) continue;
            ++accepted;
            // A shared array is in each of its members, but no member holds more than the bytes.
            for (const size_t size :
                 {read->left.size() * sizeof(int), read->right.size() * sizeof(int), read->marks.size()})
                ASSERT_LT(size, mutant.size()) << form;
            // A Hand has no floating-point member, so here the values themselves can be compared.
            ASSERT_EQ(kHand.Read(kHand.Write(*read)), read) << form;
        }
        EXPECT_GT(accepted, 10) << form;
        EXPECT_LT(accepted, 2'500) << form;
    }
}

}  // namespace
}  // namespace wire

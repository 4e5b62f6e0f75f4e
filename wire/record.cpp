#include "wire/record.h"

#include <algorithm>
#include <map>

namespace wire {
namespace {

enum class RecordType : Byte {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    PrimitiveArray = 15,
};
enum class BinaryType : Byte { Primitive = 0, String = 1, PrimitiveArray = 7 };
enum class PrimitiveType : Byte { None = 0, Boolean = 1, Byte = 2, Int32 = 8, Single = 11 };

using ObjectId = std::int32_t;
constexpr ObjectId kRootId = 1;
constexpr ObjectId kLibraryId = 2;
constexpr ObjectId kFirstMemberId = 3;

// A string's length takes seven bits of each byte, lowest first; the eighth says that more follow.
constexpr int kLengthBits = 7;
constexpr Byte kMoreLength = 0x80;
constexpr int kMaxLengthBytes = 5;

/// A member's type as the class record declares it.
struct MemberType {
    BinaryType binary;
    PrimitiveType primitive = PrimitiveType::None;
};

MemberType TypeOf(const RecordView::Member& member) {
    // In the order of RecordMemberOf.
    constexpr MemberType kTypes[] = {
        {BinaryType::Primitive, PrimitiveType::Boolean},
        {BinaryType::Primitive, PrimitiveType::Byte},
        {BinaryType::Primitive, PrimitiveType::Int32},
        {BinaryType::Primitive, PrimitiveType::Single},
        {BinaryType::String},
        {BinaryType::String},
        {BinaryType::PrimitiveArray, PrimitiveType::Int32},
        {BinaryType::PrimitiveArray, PrimitiveType::Byte},
    };
    static_assert(std::size(kTypes) == std::variant_size_v<decltype(member.address)>);
    return kTypes[member.address.index()];
}

void WriteString(ByteWriter& out, std::string_view text) {
    size_t length = text.size();
    for (; length >= kMoreLength; length >>= kLengthBits) out.Write(static_cast<Byte>(length | kMoreLength));
    out.Write(static_cast<Byte>(length));
    out.WriteRaw(text.data(), text.size());
}

std::string_view ReadString(ByteReader& in) {
    std::uint64_t length = 0;
    for (int index = 0; index < kMaxLengthBytes; ++index) {
        const auto byte = in.Read<Byte>();
        length |= static_cast<std::uint64_t>(byte & ~kMoreLength) << (index * kLengthBits);
        if (byte < kMoreLength) return in.ReadText(length);
    }
    throw Error("a string's length never ends");
}

template <class T>
void Expect(ByteReader& in, T expected) {
    if (in.Read<T>() != expected) throw Error("not the expected record");
}

void ExpectBytes(ByteReader& in, const Bytes& expected) {
    if (!std::ranges::equal(in.Take(expected.size()), expected)) throw Error("not the expected record");
}

Bytes StreamHeader() {
    constexpr ObjectId kNoHeaderId = -1;
    constexpr std::int32_t kMajorVersion = 1;
    constexpr std::int32_t kMinorVersion = 0;
    Bytes bytes;
    ByteWriter out(bytes);
    out.Write(RecordType::Header);
    for (const std::int32_t number : {kRootId, kNoHeaderId, kMajorVersion, kMinorVersion}) out.Write(number);
    out.Write(RecordType::Library);
    out.Write(kLibraryId);
    return bytes;
}

/// The class record up to its values. It is the same for every object of a class, so the reader only
/// compares.
Bytes ClassDeclaration(const RecordView& record) {
    Bytes bytes;
    ByteWriter out(bytes);
    out.Write(RecordType::ClassWithMembersAndTypes);
    out.Write(kRootId);
    WriteString(out, record.className);
    out.Write(static_cast<std::int32_t>(record.members.size()));
    for (const auto& member : record.members) WriteString(out, member.name);
    for (const auto& member : record.members) out.Write(TypeOf(member).binary);
    for (const auto& member : record.members) {
        if (TypeOf(member).primitive != PrimitiveType::None) out.Write(TypeOf(member).primitive);
    }
    out.Write(kLibraryId);
    return bytes;
}

template <class Element>
constexpr PrimitiveType kElementType = sizeof(Element) == 1 ? PrimitiveType::Byte : PrimitiveType::Int32;

/// Writes members' values. An array is written as a reference, and its elements after the last member.
struct MemberWriter {
    ByteWriter values;
    ByteWriter arrays;
    ObjectId nextId = kFirstMemberId;

    void operator()(std::string* text) {
        values.Write(RecordType::String);
        values.Write(nextId++);
        WriteString(values, *text);
    }

    void operator()(std::optional<std::string>* text) {
        if (*text) return (*this)(&**text);
        values.Write(RecordType::Null);
    }

    template <class Element>
    void operator()(std::vector<Element>* elements) {
        values.Write(RecordType::Reference);
        values.Write(nextId);
        arrays.Write(RecordType::PrimitiveArray);
        arrays.Write(nextId++);
        arrays.Write(static_cast<std::int32_t>(elements->size()));
        arrays.Write(kElementType<Element>);
        arrays.WriteRaw(elements->data(), elements->size() * sizeof(Element));
    }

    template <class Number>
    void operator()(Number* number) {
        values.Write(*number);
    }
};

/// Reads members' values, and then the arrays that they referred to.
struct MemberReader {
    ByteReader& in;
    std::map<ObjectId, std::variant<IntArray*, Bytes*>> awaitedArrays;

    void operator()(std::optional<std::string>* text) {
        text->reset();
        if (IsNullInsteadOf(RecordType::String)) return;
        in.Read<ObjectId>();
        *text = ReadString(in);
    }

    void operator()(std::string* text) {
        std::optional<std::string> read;
        (*this)(&read);
        *text = read.value_or("");
    }

    template <class Element>
    void operator()(std::vector<Element>* elements) {
        elements->clear();
        if (IsNullInsteadOf(RecordType::Reference)) return;
        if (!awaitedArrays.emplace(in.Read<ObjectId>(), elements).second) throw Error("an id is used twice");
    }

    template <class Number>
    void operator()(Number* number) {
        *number = in.Read<Number>();
    }

    void ReadArrays() {
        while (!awaitedArrays.empty()) {
            Expect(in, RecordType::PrimitiveArray);
            const auto awaited = awaitedArrays.extract(in.Read<ObjectId>());
            if (!awaited) throw Error("an array belongs to no member");
            std::visit([this](auto* elements) { ReadElements(*elements); }, awaited.mapped());
        }
    }

    template <class Element>
    void ReadElements(std::vector<Element>& elements) {
        const auto count = in.Read<std::uint32_t>();
        Expect(in, kElementType<Element>);
        elements = in.ReadNumbers<Element>(count);
    }

    bool IsNullInsteadOf(RecordType expected) {
        const auto type = in.Read<RecordType>();
        if (type != expected && type != RecordType::Null) throw Error("a member has the wrong type");
        return type == RecordType::Null;
    }
};

}  // namespace

Bytes RecordView::Write() const {
    Bytes bytes = StreamHeader();
    ByteWriter out(bytes);
    WriteString(out, libraryName);
    const Bytes declaration = ClassDeclaration(*this);
    out.WriteRaw(declaration.data(), declaration.size());

    Bytes arrays;
    MemberWriter writer{out, ByteWriter(arrays)};
    for (const Member& member : members) std::visit(writer, member.address);
    out.WriteRaw(arrays.data(), arrays.size());
    out.Write(RecordType::End);
    return bytes;
}

bool RecordView::Read(ByteSpan bytes) const {
    try {
        ByteReader in(bytes);
        ExpectBytes(in, StreamHeader());
        // The library's name holds the writer's build number, which says nothing about the class.
        ReadString(in);
        ExpectBytes(in, ClassDeclaration(*this));

        MemberReader reader{in, {}};
        for (const Member& member : members) std::visit(reader, member.address);
        reader.ReadArrays();
        Expect(in, RecordType::End);
        return in.Remaining() == 0;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace wire

#include "wire/record.h"

#include <algorithm>
#include <map>
#include <set>

#include "wire/utf8.h"

namespace wire {
namespace {

enum class RecordType : Byte {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    PrimitiveArray = 15,
};
enum class BinaryType : Byte { Primitive = 0, String = 1, PrimitiveArray = 7 };
/// Of a binary array: how many dimensions it has, and whether they count from 0.
enum class ArrayShape : Byte {
    Single = 0,
    Jagged,
    Rectangular,
    SingleOffset,
    JaggedOffset,
    RectangularOffset
};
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

/// A reader refuses a string that is not UTF-8, so no writer may make one.
void WriteString(ByteWriter& out, std::string_view original) {
    const std::string text = ReplaceInvalidUtf8(original);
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

void ExpectBytes(ByteReader& in, ByteSpan expected, const char* otherwise) {
    if (!std::ranges::equal(in.Take(expected.size()), expected)) throw Error(otherwise);
}

Bytes HeaderRecord() {
    constexpr ObjectId kNoHeaderId = -1;
    constexpr std::int32_t kMajorVersion = 1;
    constexpr std::int32_t kMinorVersion = 0;
    Bytes bytes;
    ByteWriter out(bytes);
    out.Write(RecordType::Header);
    for (const std::int32_t number : {kRootId, kNoHeaderId, kMajorVersion, kMinorVersion}) out.Write(number);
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

/// What a member that holds an array is filled from: the array as the stream holds it, and the member.
using ArrayElements = std::variant<IntArray, Bytes>;
using ArrayMember = std::variant<IntArray*, Bytes*>;

/// Reads one object of a known class, in the forms that writers of the format make: libraries anywhere
/// between records, arrays before the object, in its members' places or after it, written as primitive or as
/// binary arrays, and shared by several members.
class ObjectReader {
public:
    explicit ObjectReader(ByteSpan bytes) : in_(bytes) {}

    void Read(const RecordView& record) {
        ExpectBytes(in_, HeaderRecord(), "the stream does not begin with the expected header");
        Define(kRootId);
        RecordType type = NextRecord();
        for (; IsArray(type); type = NextRecord()) ReadArray(type);
        if (type != RecordType::ClassWithMembersAndTypes) throw Error("the stream holds no object");
        if (!libraries_.contains(kLibraryId)) throw Error("the object's library is not declared before it");
        const Bytes declaration = ClassDeclaration(record);
        ExpectBytes(in_, ByteSpan(declaration).subspan(sizeof type),
                    "the object is not of the expected class, or has other members");

        for (const RecordView::Member& member : record.members) std::visit(*this, member.address);
        while (!awaited_.empty()) ReadAwaitedArray();
        type = NextRecord();
        if (IsArray(type)) throw Error("an array belongs to no member");
        if (type != RecordType::End) throw Error("the stream does not end after its object");
        if (in_.Remaining() != 0) throw Error("bytes follow the end of the stream");
        if (taken_.size() != arrays_.size()) throw Error("an array belongs to no member");
    }

    void operator()(std::optional<std::string>* text) {
        text->reset();
        const RecordType type = NextRecord();
        if (type == RecordType::Null) return;
        if (type != RecordType::String) throw Error("a member that holds a text has another record");
        Define(in_.Read<ObjectId>());
        *text = ReadText("a member's text");
    }

    void operator()(std::string* text) {
        std::optional<std::string> read;
        (*this)(&read);
        *text = read.value_or("");
    }

    template <class Element>
    void operator()(std::vector<Element>* elements) {
        elements->clear();
        const RecordType type = NextRecord();
        if (type == RecordType::Null) return;
        if (IsArray(type)) return Take(ReadArray(type), elements);
        if (type != RecordType::Reference) throw Error("a member that holds an array has another record");

        const auto id = in_.Read<ObjectId>();
        if (arrays_.contains(id)) return Take(id, elements);
        // Nothing but an array, which holds no references, can come of it: so there are no cycles to follow.
        if (objects_.contains(id)) throw Error("a member refers to an object that is not an array");
        awaited_.emplace(id, elements);
    }

    template <class Number>
    void operator()(Number* number) {
        *number = in_.Read<Number>();
    }

private:
    /// The type of the next record that is not a library. Libraries name where classes come from, and no
    /// class but the object's own is read, so their names say nothing.
    RecordType NextRecord() {
        for (;;) {
            const auto type = in_.Read<RecordType>();
            if (type != RecordType::Library) return type;
            const auto id = in_.Read<std::int32_t>();
            if (id <= 0) throw Error("a library's id is not positive");
            if (!libraries_.insert(id).second) throw Error("a library's id is used twice");
            ReadText("a library's name");
        }
    }

    static bool IsArray(RecordType type) {
        return type == RecordType::PrimitiveArray || type == RecordType::BinaryArray;
    }

    std::string_view ReadText(std::string_view what) {
        const std::string_view text = ReadString(in_);
        if (const auto fault = FindUtf8Fault(text)) {
            throw Error(std::string(what) + " is not valid UTF-8: its byte " +
                        std::to_string(fault->offset + 1) + " " + std::string(fault->Description()));
        }
        return text;
    }

    void Define(ObjectId id) {
        if (!objects_.insert(id).second) throw Error("an object's id is used twice");
    }

    /// Also hands the array to the members that referred to it before.
    ObjectId ReadArray(RecordType type) {
        const auto id = in_.Read<ObjectId>();
        Define(id);
        arrays_.emplace(id, type == RecordType::PrimitiveArray ? ReadPrimitiveArray() : ReadBinaryArray());
        const auto [first, last] = awaited_.equal_range(id);
        for (auto member = first; member != last; ++member) Take(id, member->second);
        awaited_.erase(first, last);
        return id;
    }

    ArrayElements ReadPrimitiveArray() {
        const auto count = in_.Read<std::uint32_t>();
        return ReadElements(count, in_.Read<PrimitiveType>());
    }

    ArrayElements ReadBinaryArray() {
        if (in_.Read<ArrayShape>() != ArrayShape::Single) {
            throw Error("only single-dimension arrays are read, not jagged, rectangular or offset ones");
        }
        if (in_.Read<std::int32_t>() != 1) throw Error("a single-dimension array has a rank other than 1");
        const auto length = in_.Read<std::int32_t>();
        if (length < 0) throw Error("an array's length is negative");
        if (in_.Read<BinaryType>() != BinaryType::Primitive) {
            throw Error("an array holds strings or objects, and no member is such an array");
        }
        return ReadElements(static_cast<std::uint32_t>(length), in_.Read<PrimitiveType>());
    }

    ArrayElements ReadElements(std::uint32_t count, PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Int32: return in_.ReadNumbers<std::int32_t>(count);
            case PrimitiveType::Byte: return in_.ReadNumbers<Byte>(count);
            default: throw Error("an array holds numbers of a type that no member has");
        }
    }

    void ReadAwaitedArray() {
        const RecordType type = NextRecord();
        if (!IsArray(type)) throw Error("an array that a member refers to is missing");
        if (!taken_.contains(ReadArray(type))) throw Error("an array belongs to no member");
    }

    /// A copy for each member, since one array may be shared.
    void Take(ObjectId id, ArrayMember member) {
        taken_.insert(id);
        const ArrayElements& elements = arrays_.at(id);
        std::visit(
            [&](auto* target) {
                using Elements = std::remove_pointer_t<decltype(target)>;
                const auto* source = std::get_if<Elements>(&elements);
                if (!source) throw Error("an array holds numbers of another type than its member");
                *target = *source;
            },
            member);
    }

    ByteReader in_;
    std::set<std::int32_t> libraries_;
    /// The ids of the object, of its texts and of the arrays read so far.
    std::set<ObjectId> objects_;
    std::map<ObjectId, ArrayElements> arrays_;
    std::set<ObjectId> taken_;
    /// Members that refer to an array further on.
    std::multimap<ObjectId, ArrayMember> awaited_;
};

}  // namespace

Bytes RecordView::Write() const {
    Bytes bytes = HeaderRecord();
    ByteWriter out(bytes);
    out.Write(RecordType::Library);
    out.Write(kLibraryId);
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

void RecordView::Parse(ByteSpan bytes) const {
    ObjectReader(bytes).Read(*this);
}

bool RecordView::Read(ByteSpan bytes, std::string* refusal) const {
    try {
        Parse(bytes);
        return true;
    } catch (const Error& error) {
        if (refusal) *refusal = error.what();
        return false;
    }
}

}  // namespace wire

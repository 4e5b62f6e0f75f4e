/*
 * Turns messages into length-prefixed frames and finds them again in a byte stream. A frame is a
 * length, an operation byte and the fields, written as an array whose values each follow a type
 * tag. ValueWriter and ReadValue recurse through arrays and tables in step, so a change to one
 * layout needs the same change in the other. FrameDecoder collects bytes in Feed, and Next decodes
 * one frame per call until it returns nothing.
 */
#include "wire/frame.h"

namespace wire {
namespace {

using Length = std::uint32_t;

void CheckDepth(int depth) {
    if (depth > kMaxDepth) throw Error("values are nested too deeply");
}

/// Writes each kind of value after its type tag.
class ValueWriter {
public:
    explicit ValueWriter(Bytes& target) : out_(target) {}

    void operator()(std::monostate) {}
    void operator()(const std::string& text) { WriteSequence(text); }
    void operator()(const Text& value) { WriteSequence(value.text); }
    void operator()(const IntArray& numbers) { WriteSequence(numbers); }
    void operator()(const Bytes& bytes) { WriteSequence(bytes); }

    void operator()(const Custom& value) {
        out_.Write(value.code);
        WriteSequence(value.bytes);
    }

    void operator()(const Array& values) {
        out_.Write(static_cast<Length>(values.size()));
        for (const Value& value : values) WriteTagged(value);
    }

    void operator()(const Table& table) {
        out_.Write(static_cast<Length>(table.size()));
        for (const auto& [key, value] : table) {
            WriteSequence(key);
            WriteTagged(value);
        }
    }

    template <class Number>
    void operator()(Number number) {
        out_.Write(number);
    }

private:
    void WriteTagged(const Value& value) {
        // The fields themselves are at depth 1, as in ReadValue, so both sides refuse the same
        // nesting: 16 passes, 17 throws.
        CheckDepth(++depth_);
        out_.Write(static_cast<Byte>(value.Alternatives().index()));
        std::visit(*this, value.Alternatives());
        --depth_;
    }

    template <class Sequence>
    void WriteSequence(const Sequence& sequence) {
        // Counts elements, not bytes: three 32-bit integers give the length 3 and then 12 bytes.
        out_.Write(static_cast<Length>(sequence.size()));
        out_.WriteRaw(sequence.data(), sequence.size() * sizeof(typename Sequence::value_type));
    }

    ByteWriter out_;
    int depth_ = 0;
};

/// In the order of Value::Variant.
enum class Tag : Byte {
    Null,
    Bool,
    Byte,
    Int,
    Long,
    Float,
    Double,
    String,
    Text,
    Ints,
    Bytes,
    Array,
    Table,
    Custom
};
// Catches a differing number of types, but not a differing order, which would silently change the
// meaning of tags.
static_assert(static_cast<size_t>(Tag::Custom) + 1 == std::variant_size_v<Value::Variant>);

Value ReadValue(ByteReader& in, int depth);

// Copies the text, since the view points into the decoder's buffer, which Feed changes.
std::string ReadString(ByteReader& in) {
    return std::string(in.ReadText(in.Read<Length>()));
}

Bytes ReadBytes(ByteReader& in) {
    return in.ReadNumbers<Byte>(in.Read<Length>());
}

Array ReadArray(ByteReader& in, int depth) {
    Array values;
    // Nothing is reserved for the announced count. Each value takes at least its tag byte, so a
    // false count soon runs out of data and throws.
    for (auto left = in.Read<Length>(); left > 0; --left) values.push_back(ReadValue(in, depth + 1));
    return values;
}

Table ReadTable(ByteReader& in, int depth) {
    Table table;
    for (auto left = in.Read<Length>(); left > 0; --left) {
        // Read in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed. When a key repeats, its last value stays.
        std::string key = ReadString(in);
        table.insert_or_assign(std::move(key), ReadValue(in, depth + 1));
    }
    return table;
}

Value ReadValue(ByteReader& in, int depth) {
    CheckDepth(depth);
    switch (in.Read<Tag>()) {
        case Tag::Null: return {};
        case Tag::Bool: return in.Read<bool>();
        case Tag::Byte: return in.Read<Byte>();
        case Tag::Int: return in.Read<std::int32_t>();
        case Tag::Long: return in.Read<std::int64_t>();
        case Tag::Float: return in.Read<float>();
        case Tag::Double: return in.Read<double>();
        case Tag::String: return ReadString(in);
        case Tag::Text: return Text{ReadString(in)};
        case Tag::Ints: return in.ReadNumbers<std::int32_t>(in.Read<Length>());
        case Tag::Bytes: return ReadBytes(in);
        case Tag::Array: return ReadArray(in, depth);
        case Tag::Table: return ReadTable(in, depth);
        // Braces guarantee that the code is read before the bytes.
        case Tag::Custom: return Custom{in.Read<Byte>(), ReadBytes(in)};
    }
    throw Error("a value has an unknown type");
}

}  // namespace

Bytes EncodeFrame(const Message& message) {
    // Leaves room for the length, which is known only once the fields are written. It does not
    // count itself: a message without fields has length 5, one operation byte and a four-byte
    // count, in a frame of 9 bytes.
    Bytes frame(sizeof(Length));
    frame.push_back(message.operation);
    ValueWriter{frame}(message.fields);

    if (frame.size() - sizeof(Length) > kMaxFrameBytes) throw Error("a message is too large");
    const auto length = static_cast<Length>(frame.size() - sizeof(Length));
    std::memcpy(frame.data(), &length, sizeof length);
    return frame;
}

void FrameDecoder::Feed(ByteSpan bytes) {
    // Drops the frames that Next has returned, in one move for all of them, and starts counting
    // again from 0.
    buffer_.erase(buffer_.begin(), buffer_.begin() + std::exchange(consumed_, 0));
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Message> FrameDecoder::Next() {
    ByteReader stream(ByteSpan(buffer_).subspan(consumed_));
    if (stream.Remaining() < sizeof(Length)) return std::nullopt;
    const auto length = stream.Read<Length>();
    // Refused before waiting for the body, so that a huge length cannot make the buffer grow
    // towards it.
    if (length > kMaxFrameBytes) throw Error("a frame is too large");
    if (stream.Remaining() < length) return std::nullopt;

    // A reader limited to this frame keeps a malformed message from running into the next one. A
    // length of 0 throws at the operation byte.
    ByteReader body(stream.Take(length));
    Message message;
    message.operation = body.Read<Byte>();
    message.fields = ReadArray(body, 0);
    if (body.Remaining() > 0) throw Error("a frame is longer than its message");
    // Advances only after the whole frame is decoded; the early returns above leave a partial
    // frame to be read again from its length.
    consumed_ += sizeof(Length) + length;
    return message;
}

}  // namespace wire

#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "wire/bytes.h"

namespace wire {

class Value;

using Byte = std::uint8_t;
using IntArray = std::vector<std::int32_t>;
/// Values of mixed types.
using Array = std::vector<Value>;
/// Named values: properties and parameters.
using Table = std::map<std::string, Value, std::less<>>;

/// The game server's "text" type, which it tells apart from a string.
struct Text {
    std::string text;
    bool operator==(const Text&) const = default;
};

/// A value of a game's own type; see custom_type.h.
struct Custom {
    Byte code = 0;
    Bytes bytes;
    bool operator==(const Custom&) const = default;
};

/// One value that keeps its exact type on the wire: a byte is never widened, nor a float.
class Value {
public:
    /// An alternative's position is its type tag on the wire, so only append.
    using Variant = std::variant<std::monostate, bool, Byte, std::int32_t, std::int64_t, float, double,
                                 std::string, Text, IntArray, Bytes, Array, Table, Custom>;

    /// Null.
    Value();
    /// A template, so that pointers do not become truth values.
    template <std::same_as<bool> Bool>
    Value(Bool value) : variant_(value) {}
    Value(Byte value);
    Value(std::int32_t value);
    Value(std::int64_t value);
    Value(float value);
    Value(double value);
    Value(std::string value);
    Value(const char* value);
    Value(Text value);
    Value(IntArray value);
    Value(Bytes value);
    Value(Array value);
    Value(Table value);
    Value(Custom value);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool IsNull() const { return variant_.index() == 0; }

    /// Null when the value is of another type.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&variant_);
    }

    /// Throws Error when the value is of another type.
    template <class T>
    const T& As() const {
        const T* value = If<T>();
        if (!value) throw Error("a value has the wrong type");
        return *value;
    }

    const Variant& Alternatives() const { return variant_; }
    bool operator==(const Value& other) const;

private:
    Variant variant_;
};

/// Null when the key is absent or holds another type.
template <class T>
const T* Find(const Table& table, std::string_view key) {
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : entry->second.If<T>();
}

/// `fallback` when the key is absent or holds another type.
template <class T>
T FindOr(const Table& table, std::string_view key, T fallback = {}) {
    const T* value = Find<T>(table, key);
    return value ? *value : fallback;
}

/// Throws Error when the key is absent or holds another type.
template <class T>
const T& Require(const Table& table, std::string_view key) {
    const T* value = Find<T>(table, key);
    if (!value) throw Error(std::string(key) + " is missing or has the wrong type");
    return *value;
}

/// Copies an array's values into `targets`. False, with nothing copied, unless their number and types fit:
/// `if (!Unpack(arguments, actor, dice)) return;`
template <class... Types>
bool Unpack(const Array& values, Types&... targets) {
    if (values.size() != sizeof...(Types)) return false;
    [[maybe_unused]] size_t checked = 0;
    if (!(values[checked++].If<Types>() && ...)) return false;
    [[maybe_unused]] size_t copied = 0;
    ((targets = values[copied++].As<Types>()), ...);
    return true;
}

/// The same for a payload, which must be an array.
template <class... Types>
bool Unpack(const Value& payload, Types&... targets) {
    const Array* values = payload.If<Array>();
    return values && Unpack(*values, targets...);
}

/// Compact JSON, for logs and the journal. Arrays of bytes become arrays of numbers.
std::string ToJson(const Value& value);

}  // namespace wire

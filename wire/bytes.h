/*
 * Turns numbers and raw bytes into a flat little-endian stream and back. The writer appends to a
 * buffer that its caller owns; the reader moves a view forward over bytes that it does not own.
 * Neither stores types, so reads must repeat the order and types of the writes.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "wire/error.h"

namespace wire {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// Appends little-endian numbers and raw bytes to a buffer.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& target) : target_(target) {}

    // The argument's type alone sets the width, so callers cast sizes to the width that the stream
    // needs.
    template <class Number>
    void Write(Number number) {
        static_assert(std::is_arithmetic_v<Number> || std::is_enum_v<Number>);
        WriteRaw(&number, sizeof number);
    }

    // `data` must not point into the target, which may move as it grows.
    void WriteRaw(const void* data, size_t size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        target_.insert(target_.end(), first, first + size);
    }

private:
    Bytes& target_;
};

/// Reads what ByteWriter wrote, and throws Error rather than pass the end.
class ByteReader {
public:
    explicit ByteReader(ByteSpan source) : rest_(source) {}

    size_t Remaining() const { return rest_.size(); }

    ByteSpan Take(size_t size) {
        // Checked before `rest_` changes, so a failed call consumes nothing.
        if (size > rest_.size()) throw Error("the data ends too early");
        const ByteSpan taken = rest_.first(size);
        rest_ = rest_.subspan(size);
        return taken;
    }

    template <class Number>
    Number Read() {
        if constexpr (std::is_same_v<Number, bool>) {
            const auto byte = Read<std::uint8_t>();
            if (byte > 1) throw Error("a truth value is neither 0 nor 1");
            return byte == 1;
        } else {
            Number number;
            std::memcpy(&number, Take(sizeof number).data(), sizeof number);
            return number;
        }
    }

    /// Allocates only once it knows that all `count` numbers are there.
    template <class Number>
    std::vector<Number> ReadNumbers(std::uint32_t count) {
        // Dividing avoids an overflowing product: with 7 bytes left, two 4-byte numbers are
        // refused, as 7 / 4 is 1.
        if (count > Remaining() / sizeof(Number)) throw Error("an array is longer than the data");
        const ByteSpan bytes = Take(count * sizeof(Number));
        std::vector<Number> numbers(count);
        if (count > 0) std::memcpy(numbers.data(), bytes.data(), bytes.size());
        return numbers;
    }

    // The view is valid only as long as the source bytes.
    std::string_view ReadText(size_t size) {
        return {reinterpret_cast<const char*>(Take(size).data()), size};
    }

private:
    ByteSpan rest_;
};

}  // namespace wire

/*
 * Holds Value's constructors, copies, moves and comparison, all of which pass straight to its
 * variant. The argument's type picks the alternative, and with it the type tag.
 */
#include "wire/value.h"

namespace wire {

// The variant starts at its first alternative, std::monostate, which IsNull tests for.
Value::Value() = default;
Value::Value(Byte value) : variant_(value) {}
Value::Value(std::int32_t value) : variant_(value) {}
Value::Value(std::int64_t value) : variant_(value) {}
Value::Value(float value) : variant_(value) {}
Value::Value(double value) : variant_(value) {}
Value::Value(std::string value) : variant_(std::move(value)) {}
// Copies up to the first zero byte; the pointer must not be null.
Value::Value(const char* value) : variant_(std::string(value)) {}
Value::Value(Text value) : variant_(std::move(value)) {}
Value::Value(IntArray value) : variant_(std::move(value)) {}
Value::Value(Bytes value) : variant_(std::move(value)) {}
Value::Value(Array value) : variant_(std::move(value)) {}
Value::Value(Table value) : variant_(std::move(value)) {}
Value::Value(Custom value) : variant_(std::move(value)) {}

// Defined here so that the variant's code is compiled once, not in every file that holds a value.
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

bool Value::operator==(const Value& other) const {
    // Types must match too: an int32 1 differs from an int64 1, and NaN from itself.
    return variant_ == other.variant_;
}

}  // namespace wire

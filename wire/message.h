#pragma once

#include <type_traits>
#include <utility>

#include "wire/value.h"

namespace wire {

/// What one frame carries: an operation of one of the protocols, and its fields in order.
struct Message {
    Byte operation = 0;
    Array fields;

    Message() = default;

    template <class Operation, class... Fields>
    requires std::is_enum_v<Operation>
    explicit Message(Operation operation, Fields&&... values) : operation(static_cast<Byte>(operation)) {
        fields.reserve(sizeof...(values));
        (fields.emplace_back(std::forward<Fields>(values)), ...);
    }

    /// Throws Error when there are too few fields.
    const Value& Field(size_t index) const {
        if (index >= fields.size()) throw Error("a message has too few fields");
        return fields[index];
    }

    /// Throws Error when the field is missing or of another type.
    template <class T>
    const T& Get(size_t index) const {
        return Field(index).As<T>();
    }

    bool operator==(const Message&) const = default;
};

}  // namespace wire

#pragma once

#include <optional>
#include <stdexcept>

#include "wire/value.h"

namespace wire {

/// Lets a game's own type travel as a value, under a code that all clients of a room agree on.
template <class T>
class CustomType {
public:
    using Encoder = Bytes (*)(const T&);
    /// Gives nothing for bytes that are no `T`.
    using Decoder = std::optional<T> (*)(ByteSpan);

    /// May be repeated. Main thread only.
    static void Register(Byte code, Encoder encode, Decoder decode) {
        registration_ = {code, encode, decode};
    }

    static Value Wrap(const T& value) {
        if (!registration_) throw std::logic_error("a custom type is sent before it is registered");
        return Custom{registration_->code, registration_->encode(value)};
    }

    /// Nothing when `value` is not a well-formed `T`.
    static std::optional<T> Unwrap(const Value& value) {
        const Custom* custom = value.If<Custom>();
        if (!registration_ || !custom || custom->code != registration_->code) return std::nullopt;
        return registration_->decode(custom->bytes);
    }

private:
    struct Registration {
        Byte code;
        Encoder encode;
        Decoder decode;
    };

    static inline std::optional<Registration> registration_;
};

}  // namespace wire

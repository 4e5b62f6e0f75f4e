#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "wire/value.h"

namespace wire {

/// The types that a record's member may have, each passed through `Kind`. An optional string may be null;
/// a null that is read into a plain string or an array leaves it empty.
template <template <class> class Kind>
using RecordMemberOf =
    std::variant<Kind<bool>, Kind<Byte>, Kind<std::int32_t>, Kind<float>, Kind<std::string>,
                 Kind<std::optional<std::string>>, Kind<IntArray>, Kind<Bytes>>;

/// One object's members by address: what the writer and the reader work on, whatever the class.
struct RecordView {
    struct Member {
        std::string_view name;
        RecordMemberOf<std::add_pointer_t> address;
    };

    std::string_view className;
    std::string_view libraryName;
    std::vector<Member> members;

    Bytes Write() const;
    /// Fills the members from `bytes`, which must hold exactly one object of this class with these members;
    /// otherwise throws Error, saying what is wrong, and leaves them partly filled.
    void Parse(ByteSpan bytes) const;
    /// False where Parse would throw; then `refusal`, if given, says what Parse would have.
    bool Read(ByteSpan bytes, std::string* refusal = nullptr) const;
};

/// How a class travels as one object in the MS-NRBF record format. Texts are UTF-8 both ways: the writer
/// replaces what is not, and the reader refuses it.
///
/// `const RecordFormat<Seat> kFormat{"game.Seat", "Game", {{"name", &Seat::name}, {"actor", &Seat::actor}}};`
template <class T>
struct RecordFormat {
    template <class Type>
    using Pointer = Type T::*;

    struct Member {
        std::string name;
        RecordMemberOf<Pointer> pointer;
    };

    std::string className;
    std::string libraryName;
    std::vector<Member> members;

    Bytes Write(T object) const { return View(object).Write(); }

    /// Throws Error, saying what is wrong, for another class, other members, or bytes that are cut short or
    /// malformed.
    T Parse(ByteSpan bytes) const {
        T object{};
        View(object).Parse(bytes);
        return object;
    }

    /// Nothing where Parse would throw; then `refusal`, if given, says what Parse would have.
    std::optional<T> Read(ByteSpan bytes, std::string* refusal = nullptr) const {
        T object{};
        if (!View(object).Read(bytes, refusal)) return std::nullopt;
        return object;
    }

    RecordView View(T& object) const {
        RecordView view{className, libraryName, {}};
        for (const Member& member : members) {
            const auto bind = [&](auto pointer) {
                view.members.push_back({member.name, &(object.*pointer)});
            };
            std::visit(bind, member.pointer);
        }
        return view;
    }
};

}  // namespace wire

#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "wire/bytes.h"

namespace engine {

/// Remembers which records from a room have been refused, so that a game warns of each refusal once:
/// it reads the same records again whenever it lays out its seats, and the same bytes give the same reason.
class RecordRefusals {
public:
    /// True unless `bytes` were refused as `what` in `room` the last time: a record that is written again
    /// with other bytes is news, and so is each new room.
    bool IsNew(std::string_view room, const std::string& what, wire::ByteSpan bytes) {
        if (room != room_) {
            refused_.clear();
            room_ = room;
        }
        const auto [last, isFirst] = refused_.try_emplace(what);
        if (!isFirst && std::ranges::equal(last->second, bytes)) return false;
        last->second.assign(bytes.begin(), bytes.end());
        return true;
    }

private:
    std::string room_;
    std::map<std::string, wire::Bytes, std::less<>> refused_;
};

}  // namespace engine

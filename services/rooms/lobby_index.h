#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "wire/value.h"

namespace services {

class LiveRoom;

/// The rooms that a random join may take, filed by their lobby properties, so that finding one costs the
/// same however many rooms are open. Rooms of equal lobby properties share a bucket; each (key, value) pair
/// knows the buckets that hold it. Values are compared in their wire form, type included.
class LobbyIndex {
public:
    /// What one random join looks at, at most, before it gives up: an expectation that many rooms nearly
    /// meet costs no more than one that none does.
    static constexpr int kMostBucketsPerSearch = 64;
    static constexpr int kMostRoomsPerSearch = 64;

    /// Files a room under its application and the lobby values that it has, or moves it there if they have
    /// changed. The room stays where it is in memory until it is removed.
    void File(LiveRoom& room, const std::string& application, const std::string& name,
              const wire::Table& lobbyValues);
    /// Does nothing for a room that is not filed.
    void Remove(const LiveRoom& room);

    /// The first room of the application whose lobby values hold every expected one and that `admits`, or
    /// null. Rooms of exactly the expected values come first, then the others in the order in which their
    /// buckets were made; within a bucket, by name.
    LiveRoom* Find(const std::string& application, const wire::Table& expected,
                   const std::function<bool(const LiveRoom&)>& admits) const;

private:
    struct Bucket;
    /// By the encoded pair, the buckets that hold it, in the order they were made.
    using Pairs = std::map<std::string, std::map<std::uint64_t, Bucket*>, std::less<>>;
    struct Bucket {
        std::uint64_t serial = 0;
        /// By name.
        std::map<std::string, LiveRoom*, std::less<>> rooms;
        /// Those of its signature, which is its key among the buckets.
        std::vector<Pairs::iterator> pairs;
    };
    /// By signature.
    using Buckets = std::map<std::string, Bucket, std::less<>>;
    struct Application {
        Buckets buckets;
        /// The same, in the order they were made.
        std::map<std::uint64_t, Bucket*> made;
        Pairs pairs;
    };
    using Applications = std::map<std::string, Application, std::less<>>;
    /// Where a room is filed.
    struct Filed {
        Applications::iterator application;
        Buckets::iterator bucket;
        std::string name;
    };

    /// Made and dropped with the first and last room of its signature.
    Buckets::iterator BucketFor(Application& application, std::string signature,
                                std::vector<std::string> pairs);
    void Unfile(const Filed& filed);

    Applications applications_;
    std::unordered_map<const LiveRoom*, Filed> filed_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace services

/*
 * Keeps three views of each application's buckets in step: by signature, by order of making and by
 * single encoded pair. File encodes a room's lobby values, joins them into a signature and puts
 * the room in that bucket, while filed_ keeps the iterators that let Remove undo it without a
 * search. These views refer to one another by pointers and iterators into std::map, which hold
 * until their own entry is erased, so Unfile must take entries down in order. Find encodes its
 * expectation the same way, tries the exact bucket first and then widens the search within two
 * budgets.
 */
#include "services/rooms/lobby_index.h"

#include <algorithm>

#include "wire/frame.h"

namespace services {
namespace {

/// Only carries a table to the encoder.
enum class Carrier : wire::Byte {};

/// A key and its value as a table's entry is sent: the key's length and bytes, the value's type tag and
/// content. Equal values of one type are equal here, and values of different types never are.
std::string EncodedPair(const std::string& key, const wire::Value& value) {
    // A message whose one field is a table ends in that table's entries.
    static const size_t kHeadBytes = wire::EncodeFrame(wire::Message(Carrier{}, wire::Table{})).size();
    const wire::Bytes frame = wire::EncodeFrame(wire::Message(Carrier{}, wire::Table{{key, value}}));
    // The cut is right only while the head is as long for one entry as for none.
    return {frame.begin() + static_cast<std::ptrdiff_t>(kHeadBytes), frame.end()};
}

/// In the order of their keys.
std::vector<std::string> EncodedPairs(const wire::Table& values) {
    std::vector<std::string> pairs;
    pairs.reserve(values.size());
    for (const auto& [key, value] : values) pairs.push_back(EncodedPair(key, value));
    return pairs;
}

/// Each pair says where it ends, so their sequence is as unambiguous as the pairs.
std::string Signature(const std::vector<std::string>& pairs) {
    std::string signature;
    for (const std::string& pair : pairs) signature += pair;
    return signature;
}

}  // namespace

void LobbyIndex::File(LiveRoom& room, const std::string& application, const std::string& name,
                      const wire::Table& lobbyValues) {
    std::vector<std::string> pairs = EncodedPairs(lobbyValues);
    std::string signature = Signature(pairs);
    if (const auto filed = filed_.find(&room); filed != filed_.end()) {
        // Only the signature is compared, so a room that is filed already must come with the same
        // application and name as before.
        if (filed->second.bucket->first == signature) return;
        // Before the application is looked up below, since taking out its last room erases the
        // application too.
        Unfile(filed->second);
        filed_.erase(filed);
    }
    const Applications::iterator filedUnder = applications_.try_emplace(application).first;
    const Buckets::iterator bucket = BucketFor(filedUnder->second, std::move(signature), std::move(pairs));
    bucket->second.rooms.emplace(name, &room);
    filed_.emplace(&room, Filed{filedUnder, bucket, name});
}

void LobbyIndex::Remove(const LiveRoom& room) {
    const auto filed = filed_.find(&room);
    if (filed == filed_.end()) return;
    Unfile(filed->second);
    filed_.erase(filed);
}

LobbyIndex::Buckets::iterator LobbyIndex::BucketFor(Application& application, std::string signature,
                                                    std::vector<std::string> pairs) {
    const auto [bucket, made] = application.buckets.try_emplace(std::move(signature));
    if (!made) return bucket;
    Bucket& added = bucket->second;
    // Counted across all applications and never reused, so walking a map keyed by it visits the
    // buckets in the order they were made.
    added.serial = ++lastSerial_;
    application.made.emplace(added.serial, &added);
    for (std::string& pair : pairs) {
        const Pairs::iterator entry = application.pairs.try_emplace(std::move(pair)).first;
        entry->second.emplace(added.serial, &added);
        added.pairs.push_back(entry);
    }
    return bucket;
}

void LobbyIndex::Unfile(const Filed& filed) {
    Application& application = filed.application->second;
    Bucket& bucket = filed.bucket->second;
    bucket.rooms.erase(filed.name);
    if (!bucket.rooms.empty()) return;
    // The bucket's own list leads to its pair entries, so they go before the bucket does, and the
    // application goes last because the references above point into it.
    for (const Pairs::iterator pair : bucket.pairs) {
        pair->second.erase(bucket.serial);
        if (pair->second.empty()) application.pairs.erase(pair);
    }
    application.made.erase(bucket.serial);
    application.buckets.erase(filed.bucket);
    if (application.buckets.empty()) applications_.erase(filed.application);
}

LiveRoom* LobbyIndex::Find(const std::string& application, const wire::Table& expected,
                           const std::function<bool(const LiveRoom&)>& admits) const {
    const auto filedUnder = applications_.find(application);
    if (filedUnder == applications_.end()) return nullptr;
    const Application& rooms = filedUnder->second;
    const std::vector<std::string> pairs = EncodedPairs(expected);

    int bucketsLeft = kMostBucketsPerSearch;
    int roomsLeft = kMostRoomsPerSearch;
    // Whether the search may go on to another bucket.
    const auto mayLookFurther = [&bucketsLeft, &roomsLeft] { return bucketsLeft-- > 0 && roomsLeft > 0; };
    const auto firstAdmitted = [&roomsLeft, &admits](const Bucket& bucket) -> LiveRoom* {
        for (const auto& [name, room] : bucket.rooms) {
            // With 64 rooms allowed, the 65th ends the search here, and the spent budget then
            // keeps mayLookFurther from opening another bucket.
            if (roomsLeft-- <= 0) return nullptr;
            if (admits(*room)) return room;
        }
        return nullptr;
    };

    // The games expect all their lobby keys, so this is where they find their room.
    const auto exact = rooms.buckets.find(Signature(pairs));
    const Bucket* exactBucket = exact == rooms.buckets.end() ? nullptr : &exact->second;
    if (exactBucket && mayLookFurther()) {
        if (LiveRoom* room = firstAdmitted(*exactBucket)) return room;
    }

    if (pairs.empty()) {
        for (const auto& [serial, bucket] : rooms.made) {
            // Skipped before the budget is asked, so the exact bucket is not paid for twice.
            if (bucket == exactBucket) continue;
            if (!mayLookFurther()) return nullptr;
            if (LiveRoom* room = firstAdmitted(*bucket)) return room;
        }
        return nullptr;
    }

    std::vector<Pairs::const_iterator> wanted;
    wanted.reserve(pairs.size());
    for (const std::string& pair : pairs) {
        const auto entry = rooms.pairs.find(pair);
        // A pair without an entry is held by no bucket, so no room can match.
        if (entry == rooms.pairs.end()) return nullptr;
        wanted.push_back(entry);
    }
    const auto holdsAll = [&wanted](const Bucket& bucket) {
        return wanted.size() <= bucket.pairs.size() &&
               std::ranges::all_of(wanted, [&bucket](Pairs::const_iterator entry) {
                   return std::ranges::any_of(bucket.pairs, [entry](Pairs::iterator held) {
                       // Each pair has one entry per application, so comparing iterators stands in
                       // for comparing the encoded strings.
                       return Pairs::const_iterator(held) == entry;
                   });
               });
    };
    // Every match is in each wanted pair's list, so the shortest will do: of pairs held by 40 and
    // 3 buckets, only the 3 are walked. There is at least one pair here, as the empty case has
    // returned.
    const auto rarest = std::ranges::min_element(
        wanted, {}, [](Pairs::const_iterator entry) { return entry->second.size(); });
    for (const auto& [serial, bucket] : (*rarest)->second) {
        if (bucket == exactBucket) continue;
        if (!mayLookFurther()) return nullptr;
        // A bucket that fails this test has still used up one of the bucket budget.
        if (!holdsAll(*bucket)) continue;
        if (LiveRoom* room = firstAdmitted(*bucket)) return room;
    }
    return nullptr;
}

}  // namespace services

/*
 * Turns the host's JSON into configuration records and back, and answers questions about them. The
 * VisitFields overloads list each record's members; Read and Written walk those lists recursively,
 * so Parse and ToString cannot drift apart. Parse does not check lengths: that is left to
 * KeepWithinLimits, which a caller runs separately.
 */
#include "sdk/host/kuv_game_config.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/parse_number.h"
#include "engine/core/utf8.h"
#include "sdk/data/json_view.h"
#include "sdk/data/text.h"
#include "sdk/host/kuv_constants.h"

namespace KUVSDK {
namespace {

using Json = nlohmann::ordered_json;

// Each record names its fields once, in the order they are written, for reading and writing alike.
#define FIELD(name) visit(#name, record.name)

void VisitFields(UserProfile& record, const auto& visit) {
    FIELD(id), FIELD(image), FIELD(name), FIELD(phone), FIELD(type), FIELD(username);
}

void VisitFields(PrizeTable& record, const auto& visit) {
    FIELD(rank), FIELD(prize), FIELD(currency);
}

// The macro makes the member's name the JSON key, so renaming a member changes what the host must
// send. A member missing from this list is neither read nor written.
void VisitFields(KUVGameConfig& record, const auto& visit) {
    FIELD(GameId), FIELD(GameName), FIELD(SceneName), FIELD(EntryFee), FIELD(DepositEntryFee);
    FIELD(BonusEntryFee), FIELD(ContestType), FIELD(ContestId), FIELD(MaximimAttempt), FIELD(NumberOfWinners);
    FIELD(PrizeTable), FIELD(PlayerSkill), FIELD(PlayerSkillRange), FIELD(MaximumPlayer), FIELD(Landscape);
    FIELD(Language), FIELD(MaxMatchMakingRetries), FIELD(AuthToken), FIELD(MaxPauseDuration);
    FIELD(player_number), FIELD(game_type), FIELD(ConnectionRetryTimeout), FIELD(IsInDebugMode);
    FIELD(EnableLog), FIELD(PingInterval), FIELD(MaxPongDelay), FIELD(AppVersionCode), FIELD(AppVersionName);
    FIELD(Profile), FIELD(Host), FIELD(Zone), FIELD(LobbyId), FIELD(TournamentEndTime);
    FIELD(TournamentStartTime), FIELD(IsTournament), FIELD(IsKnockout), FIELD(GameSoundOn);
    FIELD(DeveloperConsoleURL), FIELD(UserURL), FIELD(AssetBundleURL);
}

#undef FIELD

template <class Value>
void Read(const JsonView& json, Value& value) {
    // Strings come before the range branch because std::string is a range too and would be read
    // item by item. A type that fits no branch ends in the last one and does not compile without a
    // VisitFields.
    if constexpr (std::is_same_v<Value, std::string>) {
        value = json.Text();
    } else if constexpr (std::is_same_v<Value, bool>) {
        value = json.Flag();
    } else if constexpr (std::is_same_v<Value, int>) {
        value = json.Int();
    } else if constexpr (std::is_same_v<Value, std::int64_t>) {
        value = json.Long();
    } else if constexpr (std::is_same_v<Value, double>) {
        value = json.Number();
    } else if constexpr (std::ranges::range<Value>) {
        // Items are appended, so the value must start empty, as it does in the fresh records of
        // Parse and From.
        for (const JsonView& item : json.Items()) Read(item, value.emplace_back());
    } else {
        // For a nested record the path grows with each call: json["Profile"], then
        // json["Profile"]["name"].
        VisitFields(value, [&json](const char* key, auto& field) { Read(json[key], field); });
    }
}

// Takes a copy because VisitFields wants a record it may change, which a const one is not.
template <class Value>
Json Written(Value value) {
    if constexpr (std::is_arithmetic_v<Value> || std::is_same_v<Value, std::string>) {
        return value;
    } else if constexpr (std::ranges::range<Value>) {
        Json items = Json::array();
        for (const auto& item : value) items.push_back(Written(item));
        return items;
    } else {
        // An ordered_json keeps the order of insertion, so the keys come out as VisitFields lists
        // them.
        Json members;
        VisitFields(value, [&members](const char* key, const auto& field) { members[key] = Written(field); });
        return members;
    }
}

}  // namespace

UserProfile UserProfile::From(const JsonView& json) {
    UserProfile profile;
    Read(json, profile);
    return profile;
}

std::optional<KUVGameConfig> KUVGameConfig::Parse(std::string_view text) {
    const JsonView json = JsonView::Parse(text);
    // "[1]" gives nothing, while "{}" gives a configuration full of defaults.
    if (!json.IsObject()) return std::nullopt;
    KUVGameConfig config;
    Read(json, config);
    return config;
}

std::optional<std::string> KUVGameConfig::KeepWithinLimits() {
    // The cut may fall short of the limit: one ASCII letter followed by two-byte letters stops at
    // 255 bytes, as 257 would be too many.
    Profile.name = engine::Utf8Prefix(Profile.name, kLongestNameBytes);
    struct Bounded {
        const char* key;
        const std::string& text;
        size_t mostBytes = kLongestTextBytes;
    };
    const Bounded texts[] = {
        {"GameId", GameId},
        {"GameName", GameName},
        {"SceneName", SceneName},
        {"ContestType", ContestType},
        {"ContestId", ContestId},
        {"LobbyId", LobbyId},
        {"DeveloperConsoleURL", DeveloperConsoleURL},
        {"UserURL", UserURL},
        {"Profile.id", Profile.id},
        {"Profile.image", Profile.image},
        {"Profile.phone", Profile.phone},
        {"AuthToken", AuthToken, kLongestTokenBytes},
    };
    for (const auto& [key, text, mostBytes] : texts) {
        // Exactly 1024 bytes pass and 1025 do not. The first text over its limit ends the check,
        // and the message gives its key and size but not its content.
        if (text.size() > mostBytes)
            return fmt::format("its {} has {} bytes, more than {}", key, text.size(), mostBytes);
    }
    return std::nullopt;
}

std::string KUVGameConfig::ToString() const {
    // With the replace handler, invalid UTF-8 from the host becomes a replacement character; the
    // default handler would throw.
    return Written(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string KUVGameConfig::ToLogString() const {
    // The mask goes by the key's text, so renaming the AuthToken member means changing it here as
    // well.
    return WithMemberMasked(ToString(), "AuthToken");
}

bool KUVGameConfig::IsAsyncBattle() const {
    return ContestType == KUVConstants::BattleTypeAsyncBattle;
}

bool KUVGameConfig::IsEnglish() const {
    // "en-US" counts as English too; an empty language does not.
    return Contains(Language, "en");
}

std::string KUVGameConfig::MobileNumber() const {
    return Profile.phone.empty() ? "011111111" : Profile.phone;
}

std::optional<int> KUVGameConfig::ProfileNumber() const {
    return engine::ParseNumber<int>(Profile.id);
}

bool KUVGameConfig::IsGuest() const {
    // An absent type is read as empty, which makes the player a guest.
    return !Contains(Profile.type, "player");
}

bool KUVGameConfig::IsBoardTournament() const {
    // Any text counts, even "0"; the IsTournament flag plays no part.
    return !player_number.empty();
}

bool KUVGameConfig::IsNormalGame() const {
    return game_type == "NORMAL";
}

}  // namespace KUVSDK

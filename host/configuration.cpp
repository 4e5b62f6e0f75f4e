/*
 * Produces the configuration text and the options that the module is started with. A configuration
 * file, if named, is passed on unchanged once it proves to be UTF-8. Otherwise
 * CompleteConfiguration builds a full set of defaults, and Assign then overwrites single fields in
 * the order they were given. The defaults double as the schema: a field must already exist to be
 * set, and its present value decides which type is accepted. Mistakes in the input surface as
 * StartError.
 */
#include "host/configuration.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/utf8.h"
#include "engine/device/files.h"
#include "host/errors.h"
#include "host/games.h"
#include "services/backend/backend_settings.h"
#include "services/backend/local_account.h"

namespace host {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// The game's number is added to this, so ludo, with number 1, gets contest and lobby "1001".
constexpr int kFirstContestId = 1000;
/// In whose name the scene "VoiceRoomCheck" asks for its room.
constexpr int kVoiceCheckAccount = 5466;
constexpr auto kTournamentLength = 1h;

/// The fields that depend on the kind of contest follow it, unless they are set too.
std::string ContestTypeOf(const Options& options) {
    // The last assignment wins, as it does when Assign applies them in turn, so the derived fields
    // agree with the final ContestType.
    std::string type = "ONE_VS_ONE";
    for (const Assignment& field : options.fields) {
        if (field.key == "ContestType") type = field.value;
    }
    return type;
}

// The rows have to match NumberOfWinners: with five players, "1" and "2-3" are two rows for three
// winners, and with two players a single row serves one winner.
Json PrizeTable(int players) {
    const auto prize = [](const char* rank, const char* amount) {
        return Json{{"rank", rank}, {"prize", amount}, {"currency", "coins"}};
    };
    return players > 2 ? Json::array({prize("1", "25"), prize("2-3", "10")})
                       : Json::array({prize("1", "18")});
}

Json Profile(const services::LocalAccount& account, const std::string& backendUrl) {
    return {
        {"id", account.id},     {"image", services::AvatarUrl(backendUrl, account.avatarId)},
        {"name", account.name}, {"phone", account.phone},
        {"type", "player"},     {"username", "player" + account.id},
    };
}

std::int64_t Milliseconds(engine::UtcTime time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

Json CompleteConfiguration(const Options& options, engine::UtcTime now) {
    const Game& game = GameNamed(options.game);
    const services::LocalAccount account = services::LocalAccountByNumber(options.player);
    const std::string backendUrl = services::BackendUrl(options.servicesAddress);
    const std::string contestType = ContestTypeOf(options);
    const std::string contestId = std::to_string(kFirstContestId + game.id);
    // ONE_VS_ANY alone makes a table of five; other types, unknown ones included, get two players.
    const int players = contestType == "ONE_VS_ANY" ? 5 : 2;
    // The way a number is written here fixes what --set may give it: 20.0 accepts 20 as well as
    // 7.5, but 15 accepts whole numbers only. KNOCK_OUT_TOURNAMENT makes both IsTournament and
    // IsKnockout true, since it also ends in "_TOURNAMENT".
    return {
        {"GameId", std::to_string(game.id)},
        {"GameName", game.title},
        {"SceneName", game.title},
        {"EntryFee", 10},
        {"DepositEntryFee", 10},
        {"BonusEntryFee", 0},
        {"ContestType", contestType},
        {"ContestId", contestId},
        {"MaximimAttempt", 3},
        {"NumberOfWinners", players > 2 ? 3 : 1},
        {"PrizeTable", PrizeTable(players)},
        {"PlayerSkill", 5},
        {"PlayerSkillRange", 5},
        {"MaximumPlayer", players},
        {"Landscape", game.landscape},
        {"Language", "en"},
        {"MaxMatchMakingRetries", 3},
        {"AuthToken", account.token},
        {"MaxPauseDuration", 20.0},
        {"player_number", ""},
        {"game_type", "NORMAL"},
        {"ConnectionRetryTimeout", 15},
        {"IsInDebugMode", false},
        {"EnableLog", options.verbose},
        {"PingInterval", 5},
        {"MaxPongDelay", 5},
        {"AppVersionCode", "1"},
        {"AppVersionName", "1.0"},
        {"Profile", Profile(account, backendUrl)},
        {"Host", options.servicesAddress},
        {"Zone", "KUV"},
        {"LobbyId", contestId},
        {"TournamentEndTime", Milliseconds(now + kTournamentLength)},
        {"TournamentStartTime", Milliseconds(now)},
        {"IsTournament", contestType.ends_with("_TOURNAMENT") || contestType == "LEADERBOARD_CONTEST"},
        {"IsKnockout", contestType == "KNOCK_OUT_TOURNAMENT"},
        {"GameSoundOn", true},
        {"DeveloperConsoleURL", backendUrl},
        {"UserURL", backendUrl},
        {"AssetBundleURL", ""},
    };
}

// Walks down one member per dotted part. For "Profile.name" the first part spans 0 to 7, the next
// 8 to 12, and start = 13 then ends the loop. An empty path or a trailing dot looks up an empty
// name and throws. List elements cannot be reached, because find() with a key gives end() on
// anything but an object.
Json& FieldAt(Json& configuration, const std::string& dottedPath) {
    Json* field = &configuration;
    for (size_t start = 0; start <= dottedPath.size();) {
        const size_t end = std::min(dottedPath.find('.', start), dottedPath.size());
        const auto member = field->find(dottedPath.substr(start, end - start));
        if (member == field->end()) {
            throw StartError(
                fmt::format("The configuration has no field '{}'; docs/embedding.md lists them", dottedPath));
        }
        field = &*member;
        start = end + 1;
    }
    return *field;
}

bool IsOfSameKind(const Json& value, const Json& example) {
    if (example.is_number_float()) return value.is_number();
    // Comparing type() would not do: the library parses "15" as unsigned, while the default
    // written as 15 is signed. This test is true for both.
    if (example.is_number_integer()) return value.is_number_integer();
    return value.type() == example.type();
}

/// A field keeps its type: a text takes the value as it stands, and anything else reads it as JSON.
void Assign(Json& configuration, const Assignment& assignment) {
    Json& field = FieldAt(configuration, assignment.key);
    // Text that is not JSON gives a discarded value instead of an exception. Its type matches no
    // field, so "yes" for IsInDebugMode ends in the StartError below, while "true" passes.
    Json value = field.is_string() ? Json(assignment.value)
                                   : Json::parse(assignment.value, nullptr, /*allow_exceptions=*/false);
    if (!IsOfSameKind(value, field)) {
        throw StartError(
            fmt::format("Give {} a value like {}, not '{}'", assignment.key, field.dump(), assignment.value));
    }
    // An object is replaced whole, not merged: after Profile={} a later Profile.name finds no
    // field and throws.
    field = std::move(value);
}

}  // namespace

std::string ConfigurationText(const Options& options, engine::UtcTime now) {
    if (!options.configFile.empty()) {
        if (auto text = engine::Files::Read(options.configFile)) {
            const auto fault = engine::FindUtf8Fault(*text);
            if (!fault) return *text;
            // The offset counts from 0 and the message from 1, so a fault in the very first byte
            // is reported as byte 1.
            throw StartError(fmt::format("Save '{}' as UTF-8: byte {} (line {}) {}",
                                         options.configFile.string(), fault->offset + 1,
                                         engine::LineOfOffset(*text, fault->offset), fault->Description()));
        }
        throw StartError(
            fmt::format("Give --config a file that can be read, not '{}'", options.configFile.string()));
    }
    Json configuration = CompleteConfiguration(options, now);
    try {
        for (const Assignment& field : options.fields) Assign(configuration, field);
        // Assign takes texts without looking at their bytes. Invalid UTF-8 in them shows up when
        // dump() throws type_error, hence the catch around both steps.
        return configuration.dump();
    } catch (const Json::type_error&) {
        throw StartError("Write the values of --set in UTF-8");
    }
}

std::map<std::string, std::string> ModuleOptions(const Options& options) {
    const services::BackendSettings backend;
    std::map<std::string, std::string> values = {
        {"RoomServiceHost", options.servicesAddress},
        {"BackendUrl", services::BackendUrl(options.servicesAddress)},
        {"BotServiceToken", backend.botServiceToken},
        {"DeveloperPassword", backend.loginPassword},
        {"DeveloperVoiceToken", services::LocalAccountByNumber(kVoiceCheckAccount).token},
        {"LudoApplicationKey", "10001"},
        {"FeedbackMailAddress", "ideas@movra.test"},
    };
    // Applied last, so a given option replaces the default of the same name or adds a new one.
    for (const auto& [key, value] : options.moduleOptions) values[key] = value;
    return values;
}

}  // namespace host

// The contest console: who may play, how bots behave, and results.

#include <nlohmann/json.hpp>

#include "services/backend/endpoints.h"

namespace services::backend {
namespace {

using nlohmann::json;

// A refusal set for the account takes precedence over its lives: with a reason of
// "MAXIMUM_ATTEMPT" and 0 lives, the reply names the former. "NO_LIVES" appears only when no
// reason was set.
json Admit(Platform& platform, const Call& call) {
    const Admission& admission = platform.admissions[call.User()];
    const bool canJoin = !admission.refusalReason && admission.lives > 0;
    const std::string reason = canJoin ? "" : admission.refusalReason.value_or("NO_LIVES");
    return Success({{"canJoin", canJoin}, {"reason", reason}, {"lives", admission.lives}});
}

// Looks at the lives alone; a refusal reason that would stop Admit has no effect here.
json ValidateAttempts(Platform& platform, const Call& call) {
    const int lives = platform.admissions[call.User()].lives;
    return lives > 0 ? Success({{"lives", lives}}) : Refusal("no lives left");
}

json ConfigureBot(Platform& platform, const Call& call) {
    // Compares the whole Authorization header, so a token in the "access_token" field does not
    // count for this call.
    if (call.Request().authorization != "Bearer " + platform.settings.botServiceToken) {
        throw HttpError(kUnauthorized, "this call takes the bot service's token");
    }
    const BotConfiguration& bot = platform.botConfiguration;
    json reply = Success({{"skillRangeFrom", bot.skillRangeFrom},
                          {"skillRangeto", bot.skillRangeto},
                          {"winningProbability", bot.winningProbability},
                          {"winningCertainty", bot.winningCertainty}});
    // Replaces the true that Success put there, because in this reply the status carries the bot
    // setting and not the outcome of the call.
    reply["status"] = bot.status;
    return reply;
}

// Echoes three fields, which must come from the query or form since the pattern names no segments.
// The platform is left as it is.
json EnterRealtime(Platform&, const Call& call) {
    return Success({{"game_id", call.Text("game_id")},
                    {"user_id", call.Text("user_id")},
                    {"battle_id", call.Text("battle_id")}});
}

json BestScore(Platform& platform, const Call& call) {
    return Success({{"score", platform.players.BestScore(call.User(), call.Text("contest"))}});
}

// Keeps the higher score: reporting 30 against a best of 50 stores and returns 50. A score that is
// not an integer throws before anything is written.
json ReportEndlessScore(Platform& platform, const Call& call) {
    const int account = call.User();
    const std::string& contest = call.Text("contest");
    const int best = std::max(call.Integer("score"), platform.players.BestScore(account, contest));
    platform.players.SetBestScore(account, contest, best);
    return Success({{"score", best}});
}

// A rank below 1 is a refusal, while one that is not a number is an HTTP error from Integer. The
// reply carries the rank that ReportRank returns, which need not be the one sent.
json ReportTournamentRank(Platform& platform, const Call& call) {
    const int account = call.User();
    const int rank = call.Integer("rank");
    if (rank < 1) return Refusal("ranks start at 1");
    return Success({{"rank", platform.players.ReportRank(account, call.Text("contest"), rank)}});
}

// The names in braces must match those the functions ask for, with {user} read by Call::User. No
// two patterns here fit the same path, as they differ in length or in a fixed segment, so their
// order does not matter.
constexpr Endpoint kEndpoints[] = {
    {"POST", "/api/contests/{contest}/attempts-validate/{user}/{registered}", ValidateAttempts},
    {"POST", "/api/contests/{contest}/canjoin/{user}/{registered}", Admit},
    {"POST", "/api/contests/{user}/{contest}/higest-score", BestScore},
    {"POST", "/api/contests/tournament/{user}/{contest}/{rank}/{registered}", ReportTournamentRank},
    {"POST", "/api/gameresult/endless/{user}/{game}/{score}/{contest}/{guest}", ReportEndlessScore},
    {"POST", "/api/botconfig", ConfigureBot},
    {"POST", "/api/userrealtime", EnterRealtime},
};

}  // namespace

std::span<const Endpoint> ContestEndpoints() {
    return kEndpoints;
}

}  // namespace services::backend

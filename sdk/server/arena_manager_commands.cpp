// What ArenaManager sends to the game server.

#include <fmt/core.h>

#include "engine/net/arena_client.h"
#include "sdk/data/text.h"
#include "sdk/host/kuv_constants.h"
#include "sdk/server/arena_manager.h"

namespace KUVSDK {
namespace {

using wire::Text;

/// Whatever the configuration's `Zone` says.
constexpr const char* kLoginZone = "KUV";

/// What a battle search and a tournament search have in common.
wire::Table SearchParameters(const KUVGameConfig& config) {
    // The fee and the skill values are converted to double, so their type on the wire does not
    // depend on the configuration's types. The contest's id goes out as BATTLE_ID in both
    // searches.
    return {{"ENTRY_FEE", static_cast<double>(config.EntryFee)},
            {"BATTLE_TYPE", Text{config.ContestType}},
            {"BATTLE_ID", Text{config.ContestId}},
            {"PLAYER_SKILL", static_cast<double>(config.PlayerSkill)},
            {"SKILL_LIMIT", static_cast<double>(config.PlayerSkillRange)},
            {"GAME_ID", Text{config.GameId}}};
}

}  // namespace

// OnConnectionResult calls this after each successful connection, so a reconnection logs in again
// too. The log line is written even when the request is then dropped.
void ArenaManager::LoginRequest() {
    Log("KUV: ARN2X Logging Request");
    if (!IsConnected()) return;
    const int version = ParseInt(gameConfig.AppVersionCode);
    // The token is sent twice, as the user's name and as LOGIN_NAME. One parsed version number
    // fills both version keys.
    client_->Login(gameConfig.AuthToken, "", kLoginZone,
                   {{"LOGIN_NAME", Text{gameConfig.AuthToken}},
                    {"NAME", Text{gameConfig.Profile.name}},
                    {"MOBILE_NUMBER", Text{gameConfig.MobileNumber()}},
                    {"AVATAR", Text{gameConfig.Profile.image}},
                    {"APP_VERSION", version},
                    {"GAME_VERSION", version},
                    {"USER_ID", Text{gameConfig.Profile.id}},
                    {"IS_IN_DEBUG_MODE", gameConfig.IsInDebugMode}});
}

void ArenaManager::LogOut() {
    if (IsConnected()) client_->Logout();
}

// The search goes to the zone, not to a room. Its answer comes back under the same command with a
// ROOM_NAME, which Handle passes on through OnMatchFound; JoinRoom takes such a name.
void ArenaManager::FindBattle() {
    if (!IsConnected()) return;
    const KUVGameConfig& config = gameConfig;
    Log(
        fmt::format("Finding Battle==>GAME_NAME :: {} TOURNAMENT_ID :: {} ENTRY_FEE :: {} BATTLE_TYPE :: {} "
                    "BATTLE_ID :: {} "
                    "PLAYER_SKILL :: {} SKILL_LIMIT :: {} TOTAL_PLAYERS :: {}",
                    config.GameName, config.ContestId, config.EntryFee, config.ContestType, config.ContestId,
                    config.PlayerSkill, config.PlayerSkillRange, config.MaximumPlayer));
    wire::Table parameters = SearchParameters(config);
    parameters["GAME_NAME"] = Text{config.GameName};
    // A battle has no tournament id, so the key goes out empty and the contest is known by
    // BATTLE_ID alone.
    parameters["TOURNAMENT_ID"] = Text{};
    parameters["TOTAL_PLAYERS"] = config.MaximumPlayer;
    client_->SendToZone(CMDFindBattle, std::move(parameters));
}

void ArenaManager::FindTournament() {
    if (!IsConnected()) return;
    const KUVGameConfig& config = gameConfig;
    Log(fmt::format(
        "Finding FindTournament==>GAME_NAME :: {} TOURNAMENT_ID :: {} ENTRY_FEE :: {} TournamentType :: {} "
        "BATTLE_ID :: {} PLAYER_SKILL :: {} TOTAL_PLAYERS :: {}",
        config.GameName, config.ContestId, config.EntryFee, config.ContestType, config.ContestId,
        config.PlayerSkill, config.MaximumPlayer));
    wire::Table parameters = SearchParameters(config);
    // FindBattle sends GameName under this key, while a tournament search sends SceneName.
    parameters["GAME_NAME"] = Text{config.SceneName};
    parameters["TOURNAMENT_ID"] = Text{config.ContestId};
    parameters["LOBBY_ID"] = Text{config.LobbyId};
    parameters["GAME_START_TIME"] = config.TournamentStartTime;
    parameters["GAME_END_TIME"] = config.TournamentEndTime;
    // Only a knock-out search carries a round, and it is always 0.
    if (config.ContestType == KUVConstants::TournamentTypeKnockOut) parameters["TOURNAMENT_ROUND"] = 0;
    client_->SendToZone(CMDFindTournament, std::move(parameters));
}

// The outcome arrives as an event: RoomJoined sends the stored scores again, and RoomJoinError
// raises OnRejoinRefused.
void ArenaManager::JoinRoom(const std::string& roomName) {
    if (IsConnected()) client_->JoinRoom(roomName);
}

void ArenaManager::BotLogin(const KUVPlayer& botProfile) {
    if (!IsConnected()) return;
    Log(botProfile.DisplayName + botProfile.MobileNumber + botProfile.Avatar);
    const int version = ParseInt(gameConfig.AppVersionCode);
    // An avatar that is empty or only spaces is replaced by the fixed text; any other is sent
    // untrimmed. The command goes to the room, so the player must have joined one.
    SendToRoom(CMDBotLogin,
               {{"NAME", Text{botProfile.DisplayName}},
                {"MOBILE_NUMBER", Text{"5555"}},
                {"AVATAR", Text{Trimmed(botProfile.Avatar).empty() ? "AvatrURL" : botProfile.Avatar}},
                {"APP_VERSION", version},
                {"GAME_VERSION", version},
                {"BOT_ID", Text{botProfile.ID}}});
}

// Unlike the bot's score and the final score, this one is not stored. After a false result it is
// up to the caller to send it again.
bool ArenaManager::SubmitScore(int score, std::int64_t elaspedTime) {
    if (!SendToRoom(CMDUpdateScore, {{"SCORE", score}, {"ELAPSED_TIME", elaspedTime}})) return false;
    Log(fmt::format("Submit Score ::{} elaspedTime ::{}", score, elaspedTime));
    return true;
}

void ArenaManager::SubmitBotScore(const std::string& botId, int score, std::int64_t elaspedTime) {
    // Stored before it is sent, so a failed send loses nothing. Each score replaces the one
    // before: if 10 and then 20 are given while offline, only 20 goes out on the return to the
    // room.
    latestBotScore_ = BotScore{botId, score, elaspedTime};
    SendBotScore();
}

void ArenaManager::SendBotScore() {
    if (!latestBotScore_) return;
    // The values are copied out, so the log shows what was sent even if the stored score changes
    // meanwhile.
    const auto [botId, score, elapsed] = *latestBotScore_;
    if (SendToRoom(CMDBotScoreUpdate,
                   {{"BOT_ID", Text{botId}}, {"BOT_SCORE", score}, {"ELAPSED_TIME", elapsed}})) {
        Log(fmt::format("Submit Bot Score ::{} elaspedTime ::{}", score, elapsed));
    }
}

void ArenaManager::GameFinished(int score, const std::string& gameEndReason) {
    // A second call replaces the stored score and reason.
    unconfirmedScore_ = FinalScore{score, gameEndReason};
    SendFinalScore();
}

void ArenaManager::SendFinalScore() {
    if (!unconfirmedScore_) return;
    const auto [score, reason] = *unconfirmedScore_;
    // A successful send does not clear the stored score, because it does not prove that the server
    // handled it. Only the server's GAME_FINISHED reply does that, in Handle.
    if (SendToRoom(CMDGameFinished, {{"SCORE", score}, {"GAME_END_REASON", reason}, {"IS_FINISHED", true}})) {
        Log(fmt::format("GameFinished ::{} Reason ::{}", score, reason));
    }
}

bool ArenaManager::SendToRoom(const char* command, wire::Table parameters) {
    // The connection test comes first because it also covers an empty client pointer. The result
    // is false as well when the client itself refuses the message.
    return IsConnected() && client_->SendToRoom(command, std::move(parameters));
}

}  // namespace KUVSDK

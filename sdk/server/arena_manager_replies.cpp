// How ArenaManager reads the game server's replies.

#include "engine/core/log.h"
#include "sdk/server/arena_manager.h"

namespace KUVSDK {

using wire::Find;

// For example, a failed LOBBY_TIMER reply with a TIME_LEFT of 5 still raises 5, while a failed
// GAME_FINISHED leaves the stored final score to be sent again.
void ArenaManager::OnReply(const std::string& command, const wire::Table& parameters) {
    const bool succeeded = wire::FindOr<bool>(parameters, "IS_SUCCESS");
    if (succeeded) {
        Log("KUV: ARN2X Response" + command);
    } else {
        Log("KUV: ARN2X Response Error" + command + wire::FindOr<wire::Text>(parameters, "ERROR").text);
    }
    // A failed reply still counts if it carries its values. The end of the game has none to go by, and a
    // refused final score must not be taken for it.
    if ((!succeeded && command == CMDGameFinished) || !Handle(command, parameters)) {
        engine::Log::Warning("KUV: ARN2X dropped an unusable {} reply", command);
    }
}

// A command that matches no branch falls through to true, so it is ignored without the warning
// about an unusable reply.
bool ArenaManager::Handle(const std::string& command, const wire::Table& parameters) {
    if (command == CMDGameResult || command == CMDUpdateScore) return HandleLeaderboard(command, parameters);

    if (command == CMDLobbyTimer) {
        const int* timeLeft = Find<int>(parameters, "TIME_LEFT");
        if (!timeLeft) return false;
        OnLobbyTimerChanged.Raise(*timeLeft);
        LogReply(command, std::to_string(*timeLeft));
    } else if (command == CMDPlayerCountChange) {
        const auto text = wire::FindOr<std::string>(parameters, "PLAYERS_LIST");
        const auto players = ParsePlayerList(text);
        if (!players) return false;
        LogReply(command, text);
        OnOpponendJoined.Raise(*players);
    } else if (command == CMDFindBattle || command == CMDFindTournament) {
        const std::string* room = Find<std::string>(parameters, "ROOM_NAME");
        if (!room) return false;
        OnMatchFound.Raise(*room);
        LogReply(command, *room);
    } else if (command == CMDStartGame) {
        const bool* isBotRequired = Find<bool>(parameters, "IS_BOT_REQUIRED");
        if (!isBotRequired) return false;
        StartGame.Raise(*isBotRequired);
    } else if (command == CMDGameFinished) {
        // Both scores are cleared before the event is raised, so a listener that returns to the
        // room does not send them once more.
        latestBotScore_.reset();
        unconfirmedScore_.reset();
        Log("KUV: ARN2X :: " + command);
        OnEndGame.Raise();
    } else if (command == CMDNoMatchFound) {
        // This gives up the client and the component, so nothing after it may touch a member. The
        // true result also keeps OnReply from going on to its warning.
        EndForNoMatch();
    }
    return true;
}

bool ArenaManager::HandleLeaderboard(const std::string& command, const wire::Table& parameters) {
    const auto text = wire::FindOr<std::string>(parameters, "LEADERBOARD");
    // Logged before parsing, so a leaderboard that cannot be read still shows up in the log.
    LogReply(command, text);
    const std::optional<Leaderboard> leaderboard = ParseLeaderboard(text);
    if (!leaderboard) return false;
    if (command == CMDGameResult) {
        // Set before the event, so a listener that asks HasResult gets true.
        hasResult_ = true;
        OnBattleResult.Raise(*leaderboard);
    } else {
        OnScoreChanged.Raise(*leaderboard);
        Log(text);
    }
    return true;
}

void ArenaManager::LogReply(const std::string& command, const std::string& value) {
    Log("KUV: ARN2X :: " + command + "==>" + value);
}

}  // namespace KUVSDK

/*
 * Fills the session from the host's configuration, loads the bet table, and clears the state
 * between games. FillGameConfig must come before anything that needs the profile, the token or the
 * tournament check. ResetGameData clears the set-up once a game is left, while BeginGame resets
 * the turn, the result and the promotion for the next one.
 */
#include "chess/app/session/game_data.h"

#include <algorithm>

#include "chess/app/screens/main_menu_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/backend_replies.h"
#include "framework/web/authorized_request.h"

namespace ReDuzur {

void GameData::FillGameConfig(const KUVSDK::KUVGameConfig& config) {
    // Stored first because IsTournament, called below, reads it.
    gameConfig = config;
    const std::optional<int> id = config.ProfileNumber();
    if (!id) Log::Error("The profile's id '{}' is not a number; playing as 0", config.Profile.id);
    userID = id.value_or(0);
    playerName = config.Profile.name;
    avatarURL = config.Profile.image;
    isGuest = config.IsGuest();
    accessToken = config.AuthToken;
    developerConsoleURL = config.DeveloperConsoleURL;
    userURL = config.UserURL;

    // A tournament's game is fixed here, since the host has already decided it. Otherwise these
    // fields wait for the set-up screens.
    if (IsTournament()) {
        gameType = GameType::PlayOnline;
        gameMode = config.IsNormalGame() ? GameMode::Normal : GameMode::Blitz;
        requiredPlayers = 2;
        tournamentContestId = config.ContestId;
        // The enum needs its namespace here, because the member of the same name hides it.
        ChessManagerType = ReDuzur::ChessManagerType::Multiplayer;
    }
    ShowScreen<MainMenuUI>();
}

bool GameData::IsTournament() const {
    Log::Info("testTournament {}", gameConfig ? gameConfig->player_number : "");
    return gameConfig && gameConfig->IsBoardTournament();
}

void GameData::OnStart() {
    // Without a configuration there is no address or token to ask with, so the built-in rows stay
    // in use.
    if (!gameConfig) return;
    GetMatchesData(accessToken,
                   [this](std::vector<ChessGameMatchData> table) { chessMatchData = std::move(table); });
}

void GameData::GetMatchesData(const std::string& token,
                              std::function<void(std::vector<ChessGameMatchData>)> onSuccess) {
    framework::AuthorizedGet(*this, developerConsoleURL + "/api/chess", token)
        .SetOnSuccessDelegate([onSuccess = std::move(onSuccess)](Web&, const Web::Response& response) {
            // A refused or malformed answer never reaches onSuccess, so the table already held
            // remains.
            if (auto table = BackendReplies::BetTable(response.GetText())) onSuccess(std::move(*table));
        })
        .Connect();
}

void GameData::SetBetAmount(int matchIndex) {
    const int lastRow = static_cast<int>(chessMatchData.size()) - 1;
    // With three rows, position 7 becomes 2 and -1 becomes 0. The table must not be empty, or
    // there would be no valid range to clamp to.
    const ChessGameMatchData& row = chessMatchData.at(std::clamp(matchIndex, 0, lastRow));
    betAmount = row.betAmount;
    betIndex = row.betIndex;
}

void GameData::BeginGame(ChessColor localColor) {
    playerColor = localColor;
    // White moves first whichever colour the local player has.
    currentTurn = ChessColor::White;
    isGameOver = false;
    isPawnPromotion = false;
    promotedPieceType = ChessPieceType::None;
}

void GameData::ForgetOpponent() {
    opponentsID.clear();
    opponentsName.clear();
    opponentsAvatarURL.clear();
}

void GameData::MarkDisconnected() {
    roomOwner = false;
    logged = false;
    isJoinedLobby = true;
}

void GameData::ResetGameData() {
    // Reads gameType before it is cleared below. A game with friends destroys even a single
    // connected player, while an online one does so from two upwards. Entries that are already
    // gone are skipped.
    if (gameType == GameType::PlayWithFriends ||
        (gameType == GameType::PlayOnline && connectedPlayers.size() >= 2)) {
        for (const Ref<Object>& player : connectedPlayers) {
            if (player) player->Destroy();
        }
    }
    playerCount = 0;
    gameMode = GameMode::None;
    gameDifficulty = GameDifficulty::None;
    // From here on IsOnline is false, so a caller that must still leave a room by that check has
    // to do so before the reset.
    gameType = GameType::None;
    betAmount = 0;
    ChessManagerType = ReDuzur::ChessManagerType::None;
    isGameStarted = false;
    opponentsID.clear();
    opponentsName.clear();
    isOfflineGame = false;
    roomOwner = false;
    logged = false;
    roomID.clear();
}

}  // namespace ReDuzur

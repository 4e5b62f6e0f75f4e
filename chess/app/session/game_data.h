#pragma once

#include <optional>

#include "chess/app/net/user.h"
#include "chess/app/session/game_kinds.h"
#include "chess/bitboard/engine_texts.h"
#include "chess/game/names.h"
#include "framework/singleton/auto_singleton_manager.h"
#include "sdk/host/kuv_game_config.h"

namespace engine {
class NetworkView;
}

namespace ReDuzur {

/// The chess session: who is playing, and what kind of game is being set up or played.
class GameData : public VTools::Singleton::AutoSingletonManager<GameData> {
public:
    // The player, from the host.
    std::optional<KUVSDK::KUVGameConfig> gameConfig;
    int userID = 0;
    std::string playerName;
    std::string avatarURL;
    std::string accessToken;
    std::string developerConsoleURL;
    std::string userURL;
    bool isGuest = false;
    std::string tournamentContestId;
    bool firstOpen = true;

    // The game that is being set up.
    GameMode gameMode = GameMode::None;
    GameDifficulty gameDifficulty = GameDifficulty::None;
    GameType gameType = GameType::None;
    ReDuzur::ChessManagerType ChessManagerType = ReDuzur::ChessManagerType::SinglePlayer;
    /// Never empty. These rows serve until the backend has sent its own.
    std::vector<ChessGameMatchData> chessMatchData{{1, 100, 200}, {2, 200, 400}, {3, 300, 600}};
    int betAmount = 0;
    int betIndex = 1;

    // The room.
    std::string roomID;
    int requiredPlayers = 2;
    int playerCount = 0;
    bool roomOwner = false;
    bool logged = false;
    bool isJoinedLobby = false;
    std::optional<Room::User> myPlayerInfo;
    std::vector<Room::User> opponentPlayerInfo;
    std::string opponentsID;
    std::string opponentsName;
    std::string opponentsAvatarURL;
    /// A bot took the empty seat, so the game runs on this device although it is paid for as an online one.
    bool isOfflineGame = false;
    Refs<Object> connectedPlayers;
    Ref<engine::NetworkView> playerView;
    Ref<engine::NetworkView> opponentView;

    // The game that is being played.
    /// The game screen is open.
    bool isGameStarted = false;
    bool isGameOver = false;
    ChessColor playerColor = ChessColor::White;
    ChessColor currentTurn = ChessColor::White;
    /// An online move is held back until its promotion has been chosen.
    bool isPawnPromotion = false;
    ChessPieceType promotedPieceType = ChessPieceType::None;
    ViravoZezuzadevBot::GuardedText& currentBoardFEN =
        ViravoZezuzadevBot::EngineTexts::Session().currentBoardFEN;
    ViravoZezuzadevBot::GuardedText& currentBestMove =
        ViravoZezuzadevBot::EngineTexts::Session().currentBestMove;

    /// The entry from the host: takes its configuration and opens the main menu.
    void FillGameConfig(const KUVSDK::KUVGameConfig& config);
    bool IsTournament() const;
    bool canDoFirstOpen() const { return !IsTournament() || !firstOpen; }
    /// Played in a room, even against a bot.
    bool IsOnline() const {
        return gameType == GameType::PlayOnline || gameType == GameType::PlayWithFriends;
    }
    bool IsAgainstComputer() const { return gameType == GameType::VsComputer || isOfflineGame; }

    /// Asks for the bet table. `onSuccess` is called only with a usable one.
    void GetMatchesData(const std::string& token,
                        std::function<void(std::vector<ChessGameMatchData>)> onSuccess);
    /// Chooses a row of the bet table by its position, or the nearest there is.
    void SetBetAmount(int matchIndex);
    /// Clears what the game before has left behind.
    void BeginGame(ChessColor localColor);
    void ForgetOpponent();
    /// Notes that the connection to the room has been given up.
    void MarkDisconnected();
    /// A game or a set-up has been left.
    void ResetGameData();

private:
    void OnStart() override;
};

inline GameData& Session() {
    return *GameData::Instance();
}

}  // namespace ReDuzur

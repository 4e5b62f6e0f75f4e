#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "ludo/framework/auto_singleton_manager.h"
#include "ludo/net/user.h"
#include "ludo/rest/api_types.h"
#include "ludo/session/game_type_data.h"

namespace KUVSDK {
struct KUVGameConfig;
}

namespace qo::ludo::restapi {
struct EventList;
}

namespace qo::ludo::game {

/// The Ludo session: who plays, what they have chosen, the fee tables, the voice room, and what
/// matchmaking has to tell the table. It outlives scenes.
class GameManager : public AutoSingletonManager<GameManager> {
public:
    using Callback = std::function<void()>;
    using FeeTablesCallback = std::function<void(FeeTable twoPlayers, FeeTable fourPlayers)>;

    static constexpr char SelectedAvatar[] = "SelectedAvatar";

    // The player.

    std::shared_ptr<const KUVSDK::KUVGameConfig> gameConfig;
    int userID = 0;
    std::string accessToken;
    std::string avatarURL;
    std::string userName;
    /// The name shown at the table, which pass-and-play may change.
    std::string nameMy;
    std::string relayUserName;
    bool isGuest = false;
    int currentAvatarId = 0;
    std::string developerConsoleURL;
    std::string userURL;
    std::string tournamentContestId;
    bool isSoundOn = true;
    bool isVibrationOn = true;

    // The choice of game.

    GameTypeData gameTypeData;
    int betAmount = 0;
    int betIndex = 0;
    gameplay::PlayerColors tokenColorId = gameplay::PlayerColors::Green;
    restapi::BotType providedBotType = restapi::BotType::Easy;
    int requiredPlayers = 2;
    /// Has the main menu reopen the last kind of game.
    bool replayGame = false;

    // The match.

    std::string roomID;
    bool roomOwner = false;
    bool logged = false;
    bool isJoinedLobby = false;
    std::string GameScene = "SoccerScene";
    bool gameSceneStarted = false;
    networking::UserPtr myPlayerInfo;
    /// After random matchmaking the local player is among them.
    std::vector<networking::UserPtr> opponentPlayerInfo;
    std::shared_ptr<restapi::UserInfoResponse> opponentUserInfo;
    std::vector<engine::Sprite> opponentsAvatars{kOpponentSlots};
    std::vector<std::string> opponentsNames{kOpponentSlots};
    std::vector<std::string> opponentsIDs{kOpponentSlots};
    std::vector<std::string> opponentUserName;
    std::vector<int> opponentUserId;
    std::vector<engine::Sprite> opponentUserAvatar;

    // Progress.

    int payoutCoins = 0;
    int payoutCrystal = 0;
    /// Gained in this match.
    int playerXp = -1;
    int playerLevel = 0;
    int playerTotalMatchesPlayed = 0;
    /// The XP at which each level ends.
    std::vector<int> xpData;
    /// For the first, second and third place.
    std::vector<int> winningXp{50, 20, 10};
    int killCountXp = 3;
    /// In seconds.
    std::int64_t nextfreeCoinsRewardTime = 0;
    static inline engine::Event<float> onFreeCoinsTimeChanged;
    std::int64_t eventStartsIn = 0;
    std::int64_t eventEndsIn = 0;
    std::shared_ptr<std::vector<restapi::EventList>> eventList;
    bool IsTutorialCompleted = false;
    bool firstOpen = true;
    bool debugMode = false;

    // The voice room. The service keeps the books; no audio passes through the module.

    std::string voiceRoomID;
    bool isVoiceMuted = true;
    bool isSpeakerMuted = false;

    /// The way in from the host. A configuration without a numeric player id goes straight back to it.
    void FillGameConfig(const KUVSDK::KUVGameConfig& config);
    /// False, with nothing changed, unless the player's id is a decimal int.
    bool UpdateUserDetail(const KUVSDK::KUVGameConfig& config);
    bool IsTournament() const;
    bool canDoFirstOpen() const { return !IsTournament() || !firstOpen; }
    /// Opens the first screen: matchmaking in a tournament, and else the main menu.
    void StartSequence();
    engine::Routine StartTournamentMatchMaking();
    /// Makes `myPlayerInfo` the player as they are before a room has given them a number.
    void PrepareOnlinePlayer();
    void resetAllData();

    /// Calls `onSuccess` only for a reply that holds tables; a failure is not reported.
    void GetMatchesData(const std::string& token, FeeTablesCallback onSuccess, Callback onFail);
    /// An empty table leaves the present one in place.
    void FillMatchesData(FeeTable twoPlayers, FeeTable fourPlayers);
    bool IsAwaitingFeeTables() const { return isAwaitingFeeTables_; }
    /// From here on, tables that arrive late do not change what the player pays.
    void ChooseFee(int rowId, int amount);
    /// Everyone may join.
    void CanJoinReq(int userId, const std::string& token, int tableId, const Callback& onSuccess,
                    const Callback& onFail);

    void DeleteStoredSettingsData();
    /// Stores a locally made identity. The session keeps the host's.
    void SetUserDetails(int userId, const std::string& token, const std::string& name);
    void UpdateFreeCoinsTime();

    // `onFinish` may be empty. It is called whatever the outcome, possibly after its caller is gone.
    void CreateVoiceRoom(const std::string& roomId);
    void JoinVoiceRoom(Callback onFinish);
    void LeaveVoiceRoom(Callback onFinish);
    void MuteAndUnMuteVoiceRoom(bool isMute, Callback onFinish);
    void UserSpeakerVoiceRoom(bool isSpeakerMute, Callback onFinish);

private:
    static constexpr size_t kOpponentSlots = 3;

    void OnCreate() override;
    void PopulatePlayerXpLevels();
    void BeginTournamentMatchMaking();
    engine::Routine CheckForFreeCoins();
    /// `onSuccess` gets the reply's text.
    void PostToVoiceService(const std::string& path, const std::string& body,
                            std::function<void(const std::string&)> onSuccess, Callback onFinish);
    /// When there is none, logs `complaint` and calls `onFinish`.
    bool HasVoiceRoom(const char* complaint, const Callback& onFinish) const;

    engine::Job freeCoinTimeRoutine;
    bool isAwaitingFeeTables_ = false;
    bool hasChosenFee_ = false;
    /// Goes up when a voice room is asked for or left, so that a late reply cannot bring an old one back.
    int voiceRoomSerial_ = 0;
};

}  // namespace qo::ludo::game

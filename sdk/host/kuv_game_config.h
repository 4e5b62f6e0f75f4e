#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KUVSDK {

class JsonView;

/// The signed-in player.
struct UserProfile {
    std::string id;
    std::string image;
    std::string name;
    std::string phone;
    /// Contains "player" or "guest".
    std::string type;
    std::string username;

    static UserProfile From(const JsonView& json);
};

/// The prize of one rank ("3") or of a range of ranks ("2-5").
struct PrizeTable {
    std::string rank;
    std::string prize;
    std::string currency;
};

/// What the host tells the module: which game to open, for whom, and under which contest.
/// The field names are the JSON keys; docs/embedding.md describes them.
struct KUVGameConfig {
    std::string GameId;
    std::string GameName;
    std::string SceneName;
    std::int64_t EntryFee = 0;
    std::int64_t DepositEntryFee = 0;
    std::int64_t BonusEntryFee = 0;
    std::string ContestType;
    std::string ContestId;
    int MaximimAttempt = 0;
    int NumberOfWinners = 0;
    std::vector<KUVSDK::PrizeTable> PrizeTable;
    int PlayerSkill = 0;
    int PlayerSkillRange = 0;
    int MaximumPlayer = 0;
    bool Landscape = false;
    std::string Language;
    int MaxMatchMakingRetries = 0;
    std::string AuthToken;
    double MaxPauseDuration = 0;
    std::string player_number;
    std::string game_type;
    int ConnectionRetryTimeout = 0;
    bool IsInDebugMode = false;
    bool EnableLog = false;
    int PingInterval = 0;
    int MaxPongDelay = 0;
    std::string AppVersionCode;
    std::string AppVersionName;
    UserProfile Profile;
    std::string Host;
    std::string Zone;
    std::string LobbyId;
    std::int64_t TournamentEndTime = 0;
    std::int64_t TournamentStartTime = 0;
    bool IsTournament = false;
    bool IsKnockout = false;
    bool GameSoundOn = false;
    std::string DeveloperConsoleURL;
    std::string UserURL;
    std::string AssetBundleURL;

    /// Bounds of the texts that go to the game server, the room service and the REST services, which no
    /// real host comes near. A longer name is shortened; any other text that long is refused.
    static constexpr size_t kLongestNameBytes = 256;
    /// What the game server takes in a parameter.
    static constexpr size_t kLongestTextBytes = 1024;
    /// An access token also goes into a request's header, which the REST services limit.
    static constexpr size_t kLongestTokenBytes = 4096;

    /// Empty if `text` is not a JSON object. Unknown keys are ignored, and absent ones keep their default.
    static std::optional<KUVGameConfig> Parse(std::string_view text);
    /// Shortens a name that is too long, on a character's boundary. Says which other text is too long, if
    /// one is, in words for the log.
    std::optional<std::string> KeepWithinLimits();
    /// As compact JSON, token and all: never for the log.
    std::string ToString() const;
    /// The same with the token masked.
    std::string ToLogString() const;

    bool IsAsyncBattle() const;
    /// Arabic is spoken otherwise.
    bool IsEnglish() const;
    /// The profile's, or a stand-in for the game server, which insists on one.
    std::string MobileNumber() const;
    /// The profile's id as a whole number, which the board games keep it as; nothing if it is not one.
    std::optional<int> ProfileNumber() const;
    /// Whoever's profile type does not say "player" plays as a guest.
    bool IsGuest() const;
    /// A board game is played in a tournament when the host says how many sit at the table.
    bool IsBoardTournament() const;
    /// Whether a board game's tournament keeps the normal rules, not the faster ones.
    bool IsNormalGame() const;
};

}  // namespace KUVSDK

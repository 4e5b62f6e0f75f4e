#pragma once

#include <array>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// Ludo's timers and limits, and the keys of its room and player properties. Times are in seconds.
namespace qo::ludo::gameplay::GlobalConstants {

/// What the computer players of online rooms are called.
inline constexpr std::array<std::string_view, 25> guestNames{
    "Amira K", "Bilal S", "Carla M", "Dev P",    "Elena R", "Farid H", "Grace O", "Hamza A", "Ines D",
    "Jonas B", "Kavya N", "Liam T",  "Maya",     "Nadia F", "Omar Z",  "Priya V", "Quinn",   "Rania E",
    "Sami L",  "Tara J",  "Umar G",  "Vikram C", "Wafa I",  "Yusuf",   "Zainab W"};

inline constexpr float diceRollTimer = 15;
inline constexpr float autoPlayTimer = 15;
inline constexpr float pawnSelectionTimer = 10;
/// Between the end of a local roll that leaves no choice and its hand-over. Each game type sets it.
inline float undoButtonShowDelay = 1.5f;
inline constexpr float delayToMoveSinglePawn = 0.4f;
inline constexpr float delayToSkipTurn = 0.2f;
/// Automatic rolls that a seat may have before it is removed from an online game.
inline constexpr int maxAutoplayCount = 5;
/// These three are per tile.
inline constexpr float singlePathSpeed = 0.12f;
inline constexpr float reverseAnimationSpeed = 0.075f;
inline constexpr float moveToStartPositionSpeed = 0.25f;

// What rooms are matched on.
inline constexpr char PlayerCountStr[] = "plyc";
inline constexpr char BetAmountStr[] = "pc";
inline constexpr char BetIndexStr[] = "pi";
inline constexpr char GameModeStr[] = "rt";

// What a player says about itself on joining.
inline constexpr char PlayerNameStr[] = "name";
inline constexpr char AvatarIdStr[] = "avid";
inline constexpr char ColorStr[] = "clr";
inline constexpr char AccountIdStr[] = "aid";

// The game's state in the room. Keys with "{0}" exist once for each actor; see KeyFor.
inline constexpr char SeatArrangementStr[] = "st";
inline constexpr char TurnOrderStr[] = "trno";
inline constexpr char CurrentPlayerTurnStr[] = "cur_t";
inline constexpr char PawnPostionStr[] = "pw_{0}";
inline constexpr char AutoMoveCountStr[] = "am_{0}";
inline constexpr char AutPlayEnabledStr[] = "ame_{0}";
inline constexpr char DiceValueStr[] = "dc_{0}";
inline constexpr char PawnLastStr[] = "pwl_{0}";
inline constexpr char PlayerInfoStr[] = "pinfo_{0}";
inline constexpr char BotsIdInGameStr[] = "bid";
inline constexpr char TurnTimeStr[] = "tr_time";
inline constexpr char DisconnectedPlayersStr[] = "disc_p";
inline constexpr char AbortedPlayersStr[] = "abrt_p";
inline constexpr char WonPlayersStr[] = "won_p";
inline constexpr char ConsecutiveSixesCountStr[] = "csix";
inline constexpr char ExtraDiceStr[] = "edice";
inline constexpr char GameStateStr[] = "g_state";
inline constexpr char ExtraDiceOwner[] = "exdw";

// What a player says about itself during play.
inline constexpr char PlayerMinimize[] = "mz";
inline constexpr char PlayerPing[] = "ping";

inline constexpr int PlayerTTL = 60;
inline constexpr int EmptyRoomTTL = 180;
inline constexpr int MatchMakingWaitTimeInSec = 20;
inline constexpr char GameSceneName[] = "GamePlayV2Scene";
inline constexpr float ConnectionTimeout = 6;

/// One actor's key: `KeyFor(PawnPostionStr, -100)` is "pw_-100".
inline std::string KeyFor(std::string_view pattern, int actorNo) {
    return fmt::format(fmt::runtime(pattern), actorNo);
}

}  // namespace qo::ludo::gameplay::GlobalConstants

/*
 * Holds the property keys, timings and names that session code shares, with no logic of its own.
 * The guestNames array states its size, so a new name means raising the 25 too; raising it without
 * a name leaves a null pointer at the end.
 */
#pragma once

#include <array>

namespace ReDuzur::GlobalConstants {

// Room properties. {0} is an actor number.
inline constexpr const char* PlayerCountStr = "plyc";
inline constexpr const char* BetAmountStr = "pc";
inline constexpr const char* BetIndexStr = "pi";
inline constexpr const char* GameModeStr = "rt";
inline constexpr const char* SeatArrangementStr = "st";
inline constexpr const char* TurnOrderStr = "trno";
inline constexpr const char* CurrentPlayerTurnStr = "cur_t";
// The placeholder has to be filled before use: actor number 3 gives "pw_3".
inline constexpr const char* PawnPostionStr = "pw_{0}";
inline constexpr const char* PlayerInfoStr = "pinfo_{0}";
inline constexpr const char* BotsIdInGameStr = "bid";

// Player properties.
inline constexpr const char* PlayerNameStr = "name";
inline constexpr const char* AvatarIdStr = "avid";
inline constexpr const char* ColorStr = "clr";
inline constexpr const char* AccountIdStr = "aid";
inline constexpr const char* PlayerMinimize = "mz";
inline constexpr const char* PlayerPing = "ping";

// In seconds.
inline constexpr int PlayerTTL = 60;
// Three times PlayerTTL, so by these values an empty room outlasts an absent player.
inline constexpr int EmptyRoomTTL = 180;
inline constexpr int MatchMakingWaitTimeInSec = 10;

// Stored settings.
inline constexpr const char* Total_Match_Played = "totalMatchesPlayed";
inline constexpr const char* Total_Match_Won = "totalMatchesWon";
// VibrateIfWanted reads this with a default of 1, so a player who never chose has vibration on.
// Renaming the key would lose a stored choice to switch it off.
inline constexpr const char* HAPTIC_FEEDBACK = "hapticFeedback";

inline constexpr const char* GameSceneName = "GamePlayV2Scene";
inline constexpr const char* AiOpponentName = "Computer";
/// Seconds.
inline constexpr float ConnectionTimeout = 6.0f;
inline constexpr float undoButtonShowDelay = 1.5f;

/// What bots are called.
inline constexpr std::array<const char*, 25> guestNames{
    "Amira K", "Bruno", "Chen W",  "Dalia",  "Emeka O", "Farah",   "Gustav",  "Hana S", "Idris",
    "Jonas M", "Kavya", "Leila B", "Mateo",  "Nadia R", "Omar",    "Priya N", "Quinn",  "Rafael",
    "Sana T",  "Tomas", "Uma",     "Viktor", "Wanjiru", "Yusuf A", "Zofia"};

}  // namespace ReDuzur::GlobalConstants

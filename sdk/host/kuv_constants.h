/*
 * Names the texts for four kinds of battle and five kinds of tournament.
 * KUVGameConfig::IsAsyncBattle compares the whole ContestType with the first, so "async_battle"
 * does not count.
 */
#pragma once

#include <string_view>

/// The values of a configuration's `ContestType`. They are compared exactly.
namespace KUVSDK::KUVConstants {

inline constexpr std::string_view BattleTypeAsyncBattle = "ASYNC_BATTLE";
inline constexpr std::string_view BattleTypeRapidFireBattle = "RAPID_FIRE";
inline constexpr std::string_view BattleTypeOneVsOneBattle = "ONE_VS_ONE";
// The text says "ANY": the five is only in the constant's name.
inline constexpr std::string_view BattleTypeFivePlayerBattle = "ONE_VS_ANY";
inline constexpr std::string_view TournamentTypeKnockOut = "KNOCK_OUT_TOURNAMENT";
inline constexpr std::string_view TournamentTypeSinglePlayer = "SINGLE_PLAYER_TOURNAMENT";
inline constexpr std::string_view TournamentTypeBeatTheScore = "BEAT_THE_SCORE_TOURNAMENT";
inline constexpr std::string_view TournamentTypePooled = "IN_A_POOL_TOURNAMENT";
inline constexpr std::string_view TournamentTypeLeaderboardContest = "LEADERBOARD_CONTEST_TOURNAMENT";

}  // namespace KUVSDK::KUVConstants

#pragma once

#include <string>

namespace KunaiThrow {

/// The names of the game's stored settings.
namespace keys {

inline constexpr const char* kApples = "Player's Apple";
inline constexpr const char* kHighScore = "Player's HighScore";
inline constexpr const char* kSelectedKnife = "SelectedKnifeIndex";
inline constexpr const char* kOneShots = "GameSound";
inline constexpr const char* kVibration = "GameVibration";
inline constexpr const char* kNextGift = "LastBonusTime";
inline constexpr const char* kMusicEnabled = "music_enabled";
inline constexpr const char* kSoundEnabled = "sound_enabled";
inline constexpr const char* kRubies = "ruby";

/// Those that belong to this game alone, apart from the unlocks.
inline constexpr const char* kOwn[] = {kApples,   kHighScore,    kSelectedKnife, kOneShots, kVibration,
                                       kNextGift, kMusicEnabled, kSoundEnabled,  kRubies};

inline std::string KnifeUnlock(int index) {
    return "KnifeUnlock_" + std::to_string(index);
}

}  // namespace keys

}  // namespace KunaiThrow

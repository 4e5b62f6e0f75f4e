#pragma once

/// The names of the groups, sources and clips of the chess app.
namespace VTools::Sound::Core::Constants::AudioGroupConstants {

/// The sources that the sound setting mutes; the clips of clicks and background music.
inline constexpr const char* COMMONGROUP = "CommonGroup";
/// The sources that the music setting mutes; the clips of game sounds.
inline constexpr const char* GAMEPLAYGROUP = "GameplayGroup";

inline constexpr const char* UISOUNDSOURCE = "UIAudioSource";
inline constexpr const char* BGMSOURCE = "BGMAudioSource";
inline constexpr const char* GAMEPLAYSOURCE = "GameplayAudioSource";

inline constexpr const char* UIBUTTONCLICK = "UIButtonClick";
inline constexpr const char* BGM = "BGM";
inline constexpr const char* GAMESTART = "GameStart";
inline constexpr const char* MOVE = "Move";
inline constexpr const char* CAPTURE = "Capture";
inline constexpr const char* CASTLING = "Castling";
inline constexpr const char* CHECK = "Check";
inline constexpr const char* GAMEOVERCHECKMATE = "GameOverCheckmate";
inline constexpr const char* GAMEOVERSTALEMATE = "GameOverStalemate";
inline constexpr const char* GAMEOVER = "GameOver";

}  // namespace VTools::Sound::Core::Constants::AudioGroupConstants

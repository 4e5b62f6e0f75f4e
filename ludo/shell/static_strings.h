#pragma once

#include "engine/device/device.h"

/// Ludo's fixed texts and the keys of its switches. Times are in seconds.
namespace qo::ludo::StaticStrings {

// Stored ints: 0 is off, and an absent one is on.
inline constexpr char SoundsKey[] = "EnableSounds";
inline constexpr char MusicKey[] = "EnableMusic";
inline constexpr char NotificationKey[] = "EnableNotification";
inline constexpr char VibrationsKey[] = "EnableVibrations";

inline constexpr float WaitTimeUntilStartWithBots = 5;
inline constexpr float relayDisconnectTimeout = 0.2f;
inline constexpr float relayDisconnectTimeoutLong = 60;
inline constexpr bool isFourPlayerModeEnabled = true;

inline constexpr char waitingForOpponent[] = "Waiting for your opponent";
inline constexpr char offlineModePlayer1Name[] = "Player 1";
inline constexpr char offlineModePlayer2Name[] = "Player 2";
inline constexpr char GameMode[] = "Game Mode";
inline constexpr char GameType[] = "Game Type";
inline constexpr char EventPlayers[] = "Event Players";
inline constexpr char ExitMatch[] = "Exit Match";

/// The id that a hosted room service has given the game, where the operator uses one.
inline std::string RelayAppID() {
    return engine::Device::Option("LudoRelayAppId");
}

}  // namespace qo::ludo::StaticStrings

/*
 * Carries news between parts that don't know each other: one side calls a function below, which
 * raises the matching event with the same arguments, and the other side listens on the event. The
 * events are inline variables, so all files that include this share the same ones.
 */
#pragma once

#include <any>
#include <cstdint>

#include "engine/core/event.h"

/// News that any part of Ludo may listen to.
namespace qo::ludo::EventDispatcher {

inline engine::Event<int> PlayerJoinedEvent;
inline engine::Event<int> PlayerLeftEvent;
// The content is lent by the raiser, so a listener that needs it later must copy it.
inline engine::Event<std::uint8_t, const std::any&> OnGameEvent;
// Carries no amount, so listeners must look up the coins themselves.
inline engine::Event<> UpdateCoinEvent;
inline engine::Event<bool> BgMusicEvent;
inline engine::Event<bool> GameSoundEvent;
inline engine::Event<bool> GameVibrationEvent;
inline engine::Event<int> WinnersLBEvent;

inline void OnPlayerJoined(int id) {
    PlayerJoinedEvent.Raise(id);
}
inline void OnPlayerLeft(int id) {
    PlayerLeftEvent.Raise(id);
}
inline void RaiseEvent(std::uint8_t eventCode, const std::any& eventContent) {
    OnGameEvent.Raise(eventCode, eventContent);
}
inline void OnUpdateCoins() {
    UpdateCoinEvent.Raise();
}
inline void OnBgMusic(bool state) {
    BgMusicEvent.Raise(state);
}
inline void UpdateSound(bool state) {
    GameSoundEvent.Raise(state);
}
inline void UpdateVibration(bool state) {
    GameVibrationEvent.Raise(state);
}
inline void UpdateEventLB(int id) {
    WinnersLBEvent.Raise(id);
}

}  // namespace qo::ludo::EventDispatcher

#pragma once

#include "engine/audio/sound.h"

namespace look {

/// Whether the widgets make their sounds. They do until told otherwise.
bool AreSoundsOn();
void SetSoundsOn(bool on);

/// Plays a clip unless the sounds are off. Those for all to use are "look/click", "look/pop", "look/whoosh",
/// "look/tick", "look/go", "look/win", "look/lose", "look/coin" and "look/error".
void PlaySound(const engine::Sound& sound);

}  // namespace look

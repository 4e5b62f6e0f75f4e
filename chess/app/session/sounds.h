#pragma once

#include <string_view>

#include "framework/audio/audio_group_constants.h"

namespace ReDuzur {

namespace Clips = VTools::Sound::Core::Constants::AudioGroupConstants;

/// Builds the audio manager with the game's clips, for a scene that is being built.
void AddAudio();
void PlayGameSound(std::string_view clip);
void PlayClick();
void PlayMusic();
/// Unless the player has switched vibration off.
void VibrateIfWanted();

}  // namespace ReDuzur

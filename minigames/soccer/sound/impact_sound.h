#pragma once

#include "engine/physics/contact.h"
#include "minigames/soccer/sound/sound_manager.h"

namespace SoccerStrike {

/// Plays the sound of the ball meeting the wall or the net; for Shoot::EventBallContact.
inline void PlayImpactSound(const engine::Contact& contact) {
    if (!SoundManager::share) return;
    const std::string& tag = contact.otherObject->Tag();
    if (tag == tags::kDefender) SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Player_Wall);
    if (tag == tags::kNet) SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Net);
}

}  // namespace SoccerStrike

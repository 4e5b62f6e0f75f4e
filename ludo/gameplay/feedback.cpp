/*
 * Reads the sound or vibration setting at the moment of each request; a request made while its
 * setting is off is dropped, not kept for later.
 */
#include "ludo/gameplay/feedback.h"

#include "engine/audio/speaker.h"
#include "engine/device/device.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::gameplay {

void PlayIfSoundOn(engine::Speaker& speaker, const engine::Sound& clip) {
    if (game::GameManager::Instance()->isSoundOn) speaker.PlayOnce(clip);
}

void VibrateIfOn() {
    if (!game::GameManager::Instance()->isVibrationOn) return engine::Log::Info("Vibrations OFF");
    engine::Log::Info("Vibrate");
    engine::Device::Vibrate();
}

}  // namespace qo::ludo::gameplay

/*
 * Shows the stored sound and vibration choices on two switches and stores each change as it
 * happens.
 */
#include "minigames/knife/home/setting_ui.h"

#include "minigames/knife/audio/sound_manager.h"
#include "minigames/knife/game_manager.h"

namespace KunaiThrow {

void SettingUI::OnStart() {
    // Set quietly, so that showing the stored value does not count as a change by the player.
    soundToggle->SetOnQuietly(GameManager::Sound());
    soundToggle->Changed.Listen(*this, [](bool on) {
        GameManager::SetSound(on);
        // Only switching on gives a sample, after the new value is stored.
        if (on) SoundManager::instance->PlaybtnSfx();
    });

    vibrationToggle->SetOnQuietly(GameManager::Vibration());
    vibrationToggle->Changed.Listen(*this, [](bool on) {
        GameManager::SetVibration(on);
        if (on) SoundManager::playVibrate();
    });
}

}  // namespace KunaiThrow

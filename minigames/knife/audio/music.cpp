/*
 * Changes the music by fading the present clip out in a routine and then starting the next at full
 * volume. The stored switch and the host's setting must both be on, and are read only once the
 * fade is over.
 */
#include "minigames/knife/audio/music.h"

#include <algorithm>

#include "engine/device/settings.h"
#include "minigames/knife/stored_keys.h"
#include "sdk/host/current_config.h"

namespace KunaiThrow {
namespace {

constexpr float kFadedVolume = 0.1f;
constexpr float kFadeStep = 0.2f;
constexpr double kFadeStepSeconds = 0.1;

}  // namespace

void Music::Play(Type type) {
    if (type == Type::None || (type == currentType && audioSource->IsPlaying())) return;
    // Drops a fade still under way, so that the latest request wins and no two routines work the
    // speaker at once.
    fade_.Stop();
    fade_ = Run(FadeOverTo(type));
}

engine::Routine Music::FadeOverTo(Type type) {
    // From 1 the volume falls by 0.2 every tenth of a second and is out after five steps. The
    // threshold above zero spares the loop from depending on an exact 0.
    while (audioSource->volume >= kFadedVolume) {
        audioSource->volume = std::max(0.0f, audioSource->volume - kFadeStep);
        co_await engine::Seconds(kFadeStepSeconds);
    }
    audioSource->Stop();
    // Changes only now, so during the fade currentType still names the old music.
    currentType = type;
    audioSource->clip = musicClips.at(type);
    audioSource->volume = 1;
    if (IsEnabled() && KUVSDK::CurrentConfig().GameSoundOn) audioSource->Play();
}

void Music::Stop() {
    fade_.Stop();
    audioSource->Stop();
}

bool Music::IsEnabled() {
    return engine::Settings::GetInt(keys::kMusicEnabled, 1) == 1;
}

void Music::SetEnabled(bool enabled, bool updateMusic) {
    engine::Settings::SetInt(keys::kMusicEnabled, enabled);
    if (updateMusic) UpdateSetting();
}

void Music::UpdateSetting() {
    if (IsEnabled()) {
        // Starts the current type again; with None it does nothing.
        Play();
    } else {
        Stop();
    }
}

}  // namespace KunaiThrow

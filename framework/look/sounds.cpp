/*
 * Keeps one switch for the whole program, which PlaySound checks before it passes a clip on.
 */
#include "framework/look/sounds.h"

#include "engine/audio/audio.h"

namespace look {
namespace {

bool soundsOn = true;

}  // namespace

bool AreSoundsOn() {
    return soundsOn;
}

void SetSoundsOn(bool on) {
    soundsOn = on;
}

void PlaySound(const engine::Sound& sound) {
    if (soundsOn && sound) engine::Audio::Play(sound);
}

}  // namespace look

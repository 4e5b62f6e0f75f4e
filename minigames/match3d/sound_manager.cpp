/*
 * Starts the music and plays the two effects, all of them behind one flag that is read when the
 * game starts.
 */
#include "minigames/match3d/sound_manager.h"

#include "minigames/common/match.h"

namespace Match3D {

void SoundManager::OnCreate() {
    if (!instance) instance = this;
}

void SoundManager::OnGameStarted() {
    // Has to come before playmusic, which returns at once while this is false.
    isSoundOn = minigames::Match::Current()->IsSoundOn();
    playmusic();
}

void SoundManager::playmusic() {
    if (!isSoundOn || !minigames::Match::Current()->IsPlaying()) return;
    MusicSource->clip = Music;
    MusicSource->Play();
}

void SoundManager::Play(const engine::Sound& sound) {
    if (isSoundOn) SoundSource->PlayOnce(sound);
}

}  // namespace Match3D

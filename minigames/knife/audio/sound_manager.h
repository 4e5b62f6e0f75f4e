#pragma once

#include "engine/audio/sound.h"
#include "minigames/knife/support/claim_instance.h"

namespace KunaiThrow {

/// Plays the one-shot sounds, which need both the host's sound setting and the game's own.
class SoundManager : public engine::Component {
public:
    static inline engine::Ref<SoundManager> instance;

    engine::Sound btnSfx;

    static void PlaySingle(const engine::Sound& clip, float vol = 1);
    void PlaybtnSfx() const { PlaySingle(btnSfx); }
    static void playVibrate();

private:
    void OnCreate() override { ClaimInstance(instance, *this); }
};

}  // namespace KunaiThrow

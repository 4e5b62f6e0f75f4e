#pragma once

#include "engine/audio/speaker.h"
#include "minigames/knife/support/claim_instance.h"

namespace KunaiThrow {

/// Plays the music and the scoring sounds of a match, while the host's sound setting is on.
class SoundController : public engine::Component {
public:
    static inline engine::Ref<SoundController> instance;

    engine::Sound fruitSound;
    engine::Sound logSound;
    engine::Sound wrongHitSound;
    engine::Sound smashSound;
    engine::Sound backgroundSound;
    engine::Ref<engine::Speaker> audioSource;
    engine::Ref<engine::Speaker> audioSourceForSmashHit;
    engine::Ref<engine::Speaker> audioSourceForBackground;

    /// Cuts the sound before it.
    void PlaySound(const engine::Sound& clip) { Play(*audioSource, clip); }
    void PlayFruitSound() { PlaySound(fruitSound); }
    void PlayLogHitSound() { PlaySound(logSound); }
    void PlayWrongHitSound() { PlaySound(wrongHitSound); }
    void PlaySmashHitSound() { Play(*audioSourceForSmashHit, smashSound); }
    void PlayBgSound() { Play(*audioSourceForBackground, backgroundSound); }

private:
    void OnCreate() override { ClaimInstance(instance, *this); }

    static void Play(engine::Speaker& speaker, const engine::Sound& clip);
};

}  // namespace KunaiThrow

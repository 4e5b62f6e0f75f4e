/*
 * Offers one call for each sound effect, all passing through a single private method that first
 * asks the match whether sound is on.
 */
#pragma once

#include "engine/audio/speaker.h"
#include "engine/core/math.h"
#include "minigames/common/match.h"

namespace ColorsRoad {

/// Plays the run's sounds, each at a pitch of its own.
class AudioManager : public engine::Component {
public:
    engine::Ref<minigames::Match> match;
    engine::Sound correctBall;
    engine::Sound wrongBall;
    engine::Sound ballColorChanged;
    engine::Ref<engine::Speaker> sfxSource;
    // Gets its volume here, but is not started here.
    engine::Ref<engine::Speaker> musicSource;
    // Both 0..100.
    float sfxVolume = 100;
    float musicVolume = 100;
    // Lowest pitch in x, highest in y; drawn anew for each effect.
    engine::Vec2 sfxPitchRange{0.5f, 1.5f};

    void PlayCorrectBall() { Play(correctBall); }
    void PlayWrongBall() { Play(wrongBall); }
    void PlayBallColorChanged() { Play(ballColorChanged); }

private:
    void OnStart() override;
    void Play(const engine::Sound& clip);
};

}  // namespace ColorsRoad

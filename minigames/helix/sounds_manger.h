/*
 * Holds the clips and the two speakers of a match behind one shared instance; the background has a
 * speaker to itself.
 */
#pragma once

#include <vector>

#include "engine/audio/speaker.h"

namespace HelixJump {

enum class ClipTypes { Bg, RightHit, WrongHit, PassManyLayers, Pass, Smash };

struct ClipMapping {
    engine::Sound clip;
    ClipTypes clipType;
};

/// The game's sounds by kind. All are silent once the match has ended.
class SoundsManger : public engine::Component {
public:
    static inline engine::Ref<SoundsManger> instance;

    // The first entry of a kind counts, and a kind without an entry stays silent.
    std::vector<ClipMapping> clipMapping;
    engine::Ref<engine::Speaker> bgAudio;
    engine::Ref<engine::Speaker> actionAudio;

    void PlayAudio(ClipTypes type, float pitch = 1);
    void PlayBgAudio() { PlayAudio(ClipTypes::Bg); }
    void OnEndGame();

private:
    void OnCreate() override {
        // The first to be created stays; a later one removes itself and leaves `instance` alone.
        if (instance) return DestroyComponent();
        instance = this;
    }

    bool isGameEnded = false;
};

}  // namespace HelixJump

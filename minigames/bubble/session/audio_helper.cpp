/*
 * Makes speakers as scene objects and drives their volume. A fading object carries its curve in a
 * VolumeFade, which FadeAudioObject reads frame by frame and DisableAllAudio switches off to stop
 * it.
 */
#include "minigames/bubble/session/audio_helper.h"

#include "engine/audio/speaker.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "sdk/host/current_config.h"

namespace BubbleShooter {
namespace {

using engine::Object;
using engine::Ref;
using engine::Speaker;

/// The fade of the speaker beside it. Disabling it ends a fade that is running.
class VolumeFade : public engine::Component {
public:
    engine::Curve volume;
};

Ref<Speaker> CreateSpeaker(const engine::Sound& clip, const std::string& name) {
    // The empty reference passes through both creating methods, and FadeAudioObject accepts it, so
    // callers need no check of the setting.
    if (!KUVSDK::CurrentConfig().GameSoundOn) return {};
    const Ref<Speaker> speaker = Object::Create(name)->Add<Speaker>();
    speaker->clip = clip;
    return speaker;
}

}  // namespace

void AudioHelper::CreatePlayAudioObject(const engine::Sound& clip, float volume, const std::string& name) {
    const Ref<Speaker> speaker = CreateSpeaker(clip, name);
    if (!speaker) return;
    speaker->volume = volume;
    speaker->Play();
    speaker->GetObject().DestroyAfter(clip.Seconds());
}

Ref<Object> AudioHelper::CreateGetFadeAudioObject(const engine::Sound& clip, bool loop,
                                                  const engine::Curve& fadeClip, const std::string& name) {
    const Ref<Speaker> speaker = CreateSpeaker(clip, name);
    if (!speaker) return {};
    speaker->loop = loop;
    // An empty curve adds no fade, so FadeAudioObject can rely on there being a last key.
    if (!fadeClip.IsEmpty()) speaker->GetObject().Add<VolumeFade>()->volume = fadeClip;
    return speaker->GetObject();
}

engine::Routine AudioHelper::FadeAudioObject(Ref<Object> object, float fadeSpeed) {
    if (!object) co_return;
    const Ref<Speaker> speaker = object->Get<Speaker>();
    if (!speaker->IsPlaying()) speaker->Play();
    const Ref<VolumeFade> fade = object->Get<VolumeFade>();
    if (!fade) co_return;

    const float length = fade->volume.Keys().back().time;
    // With the last key at 2 seconds, speed 0.5 runs from 0 to 2 in 4 seconds, and speed -1 from 2
    // to 0 in 2.
    const float end = fadeSpeed < 0 ? 0 : length;
    float time = length - end;
    // Tested again after each wait and before the volume is written, so a destroyed object is left
    // alone and a silenced one stays silent.
    while (fade && fade->IsEnabled()) {
        speaker->volume = fade->volume.At(time);
        // MoveTowards lands exactly on `end`, so the equality holds, and the final volume has been
        // set by then.
        if (time == end) break;
        co_await engine::NextFrame();
        time = engine::MoveTowards(time, end, std::abs(fadeSpeed) * engine::Time::Delta());
    }
}

void AudioHelper::DisableAllAudio() {
    audioVolumes.clear();
    for (const Ref<Speaker>& speaker : engine::Scene::FindAll<Speaker>()) {
        audioVolumes.push_back(std::exchange(speaker->volume, 0));
        if (const Ref<VolumeFade> fade = speaker->GetObject().Get<VolumeFade>()) fade->SetEnabled(false);
    }
}

}  // namespace BubbleShooter

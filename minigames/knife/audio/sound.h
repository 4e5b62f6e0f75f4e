#pragma once

#include "engine/audio/speaker.h"

namespace KunaiThrow {

/// The sounds of the dialogs, with a stored switch of their own.
class Sound : public engine::Component {
public:
    enum class Button { Default };
    enum class Others { Other1, Other2 };

    static inline engine::Ref<Sound> instance;

    engine::Ref<engine::Speaker> audioSource;
    engine::Ref<engine::Speaker> loopAudioSource;
    std::map<Button, engine::Sound> buttonClips;
    std::map<Others, engine::Sound> otherClips;

    void Play(const engine::Sound& clip) { audioSource->PlayOnce(clip); }
    static void Play(engine::Speaker& source);
    void Play(Others type, float volume = 1);
    void PlayLooping(Others type, float volume = 1);
    void StopLooping() { loopAudioSource->Stop(); }
    void PlayButton(Button type = Button::Default) { Play(buttonClips.at(type)); }

    /// These are about the stored switch, not the component.
    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    void SetEnabled(bool enabled);
    void UpdateSetting();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { UpdateSetting(); }

    static bool IsAudible();
};

}  // namespace KunaiThrow

#pragma once

#include "engine/audio/speaker.h"

namespace KunaiThrow {

/// The music outside a match, with a stored switch of its own.
class Music : public engine::Component {
public:
    enum class Type { None, MainMusic };

    static inline engine::Ref<Music> instance;

    engine::Ref<engine::Speaker> audioSource;
    std::map<Type, engine::Sound> musicClips;
    Type currentType = Type::None;

    /// Fades out what is playing first.
    void Play(Type type);
    void Play() { Play(currentType); }
    void Stop();

    /// These are about the stored switch, not the component.
    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    void SetEnabled(bool enabled, bool updateMusic);
    void UpdateSetting();

private:
    void OnCreate() override { instance = this; }

    engine::Routine FadeOverTo(Type type);

    engine::Job fade_;
};

}  // namespace KunaiThrow

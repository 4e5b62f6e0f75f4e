#pragma once

#include <functional>
#include <string_view>

#include "framework/audio/audio_data.h"

namespace VTools::Sound::Core {

/// Plays clips by name on speakers by name, and applies the stored sound settings by muting speakers.
/// The first one outlives its scene; a later one removes its own object.
class AudioManager : public engine::Component {
public:
    std::vector<AudioSourceData> _sourceDataList;
    AudioGroupMasterData _audioGroupMasterData;

    static engine::Ref<AudioManager> Instance() { return instance; }

    // Each of the three settings is stored. For each speaker, the one that was applied last wins.

    /// Mutes or unmutes the speakers of "CommonGroup".
    void SetSound(bool value);
    /// Mutes or unmutes the speakers of "GameplayGroup".
    void SetMusic(bool value);
    /// Mutes or unmutes every speaker.
    void UpdateAudioSetting(bool isOn);
    bool GetSound() const { return _isSound; }
    bool GetMusic() const { return _isMusic; }

    engine::Ref<engine::Speaker> GetAudioSource(std::string_view sourceName) const;
    void Pause(std::string_view sourceName);
    void Stop(std::string_view sourceName);

    /// Group names ignore case, and an empty one searches all groups. Empty when there is no such clip.
    engine::Sound GetClip(std::string_view clipName, std::string_view groupName = {});
    float GetClipLength(std::string_view clipName, std::string_view groupName = {});
    void LoadAudioGroup(std::string_view groupName);
    void UnloadAudioGroup(std::string_view groupName);
    void UnloadAll();

    /// Replaces what the speaker is playing.
    void Play(std::string_view audioSource, std::string_view clipName, std::string_view groupName,
              float volume = 1, float delay = 0);
    /// Plays over what the speaker is playing. Does nothing while all audio is off.
    void PlayOneShot(std::string_view sourceName, std::string_view clipName, std::string_view groupName,
                     float volume = 1, float delay = 0);

private:
    void OnCreate() override;
    void MuteGroup(std::string_view group, bool mute);
    AudioGroup* FindGroup(std::string_view groupName);
    AudioClipData* FindClipData(std::string_view clipName, std::string_view groupName);
    /// Empty, with a log line, when the clip is missing or not loaded.
    engine::Sound FindPlayableClip(std::string_view clipName, std::string_view groupName);
    static engine::Routine delayedCall(float delay, std::function<void()> onComplete);

    static inline engine::Ref<AudioManager> instance;
    bool _isSound = true;
    bool _isMusic = true;
};

}  // namespace VTools::Sound::Core

/*
 * Joins clips to speakers, both found by name in lists that the manager holds. The stored settings
 * take effect as mute flags on the speakers, and more than one setting writes the same flag, so
 * the order of the calls matters. Unloading marks the clips of a group, and playing refuses a
 * marked clip until its group is loaded again. Names must match exactly, except those of clip
 * groups, which ignore case.
 */
#include "framework/audio/audio_manager.h"

#include "engine/core/lower_case.h"
#include "engine/core/object.h"
#include "engine/device/settings.h"
#include "framework/audio/audio_group_constants.h"

namespace VTools::Sound::Core {

namespace {

namespace Settings = engine::Settings;

constexpr std::string_view kSoundKey = "SoundValue";
constexpr std::string_view kMusicKey = "MusicValue";
constexpr std::string_view kAllAudioKey = "AudioSetting";

// The state's value is the index, so the names must keep the order of LoadState.
std::string_view NameOf(LoadState state) {
    constexpr std::string_view kNames[] = {"Unloaded", "Loading", "Loaded", "Failed"};
    return kNames[static_cast<int>(state)];
}

void Unload(AudioGroup& group) {
    for (AudioClipData& clip : group._audioClipsData) {
        clip.isUnloaded = true;
        clip._audioClip.Unload();
    }
}

}  // namespace

void AudioManager::OnCreate() {
    if (instance) {
        GetObject().Destroy();
    } else {
        instance = this;
        GetObject().KeepAcrossScenes();
    }
    // With nothing stored, each setting reads as 1, which is on. The setters store what they are
    // given, so all three keys exist afterwards. The call for all audio runs last and writes the
    // flag of every speaker, so it has the final say.
    SetSound(Settings::GetInt(kSoundKey, 1) != 0);
    SetMusic(Settings::GetInt(kMusicKey, 1) != 0);
    UpdateAudioSetting(Settings::GetInt(kAllAudioKey, 1) == 1);
}

void AudioManager::SetSound(bool value) {
    _isSound = value;
    Settings::SetInt(kSoundKey, value);
    MuteGroup(Constants::AudioGroupConstants::COMMONGROUP, !value);
}

void AudioManager::SetMusic(bool value) {
    _isMusic = value;
    Settings::SetInt(kMusicKey, value);
    MuteGroup(Constants::AudioGroupConstants::GAMEPLAYGROUP, !value);
}

void AudioManager::UpdateAudioSetting(bool isOn) {
    Settings::SetInt(kAllAudioKey, isOn);
    for (const AudioSourceData& source : _sourceDataList) {
        if (source.GetSource()) source.GetSource()->mute = !isOn;
    }
}

void AudioManager::MuteGroup(std::string_view group, bool mute) {
    for (const AudioSourceData& source : _sourceDataList) {
        if (source.GetGroup() == group && source.GetSource()) source.GetSource()->mute = mute;
    }
}

engine::Ref<engine::Speaker> AudioManager::GetAudioSource(std::string_view sourceName) const {
    const auto found = std::ranges::find(_sourceDataList, sourceName, &AudioSourceData::GetAudioSourceName);
    return found == _sourceDataList.end() ? nullptr : found->GetSource();
}

void AudioManager::Pause(std::string_view sourceName) {
    if (const auto source = GetAudioSource(sourceName)) source->Pause();
}

void AudioManager::Stop(std::string_view sourceName) {
    if (const auto source = GetAudioSource(sourceName)) source->Stop();
}

// The result points into the library's own vector, so it holds only until a group is added or
// removed.
AudioGroup* AudioManager::FindGroup(std::string_view groupName) {
    for (AudioGroup& group : _audioGroupMasterData._audioGroups) {
        if (engine::LowerCase(group._groupName) == engine::LowerCase(groupName)) return &group;
    }
    return nullptr;
}

AudioClipData* AudioManager::FindClipData(std::string_view clipName, std::string_view groupName) {
    const AudioGroup* named = FindGroup(groupName);
    for (AudioGroup& group : _audioGroupMasterData._audioGroups) {
        // An empty name lets all groups through, and the first match in library order wins. A name
        // that fits no group leaves `named` null, which equals no group's address, so nothing is
        // searched and the result is null.
        if (!groupName.empty() && &group != named) continue;
        for (AudioClipData& clip : group._audioClipsData) {
            if (clip._audioName == clipName) return &clip;
        }
    }
    return nullptr;
}

engine::Sound AudioManager::GetClip(std::string_view clipName, std::string_view groupName) {
    const AudioClipData* clip = FindClipData(clipName, groupName);
    return clip ? clip->_audioClip : engine::Sound();
}

float AudioManager::GetClipLength(std::string_view clipName, std::string_view groupName) {
    return GetClip(clipName, groupName).Seconds();
}

void AudioManager::LoadAudioGroup(std::string_view groupName) {
    if (AudioGroup* group = FindGroup(groupName)) {
        // Only clears the mark. State() then goes by the clip's length again, so a clip of 0
        // seconds counts as Failed.
        for (AudioClipData& clip : group->_audioClipsData) clip.isUnloaded = false;
    }
}

void AudioManager::UnloadAudioGroup(std::string_view groupName) {
    if (AudioGroup* group = FindGroup(groupName)) Unload(*group);
}

void AudioManager::UnloadAll() {
    for (AudioGroup& group : _audioGroupMasterData._audioGroups) Unload(group);
}

engine::Sound AudioManager::FindPlayableClip(std::string_view clipName, std::string_view groupName) {
    const AudioClipData* clip = FindClipData(clipName, groupName);
    if (clip && clip->State() == LoadState::Loaded) return clip->_audioClip;
    engine::Log::Info("Audio Clip is either null or not loaded {}, {}", clip ? clip->_audioClip.Name() : "",
                      clip ? NameOf(clip->State()) : "");
    return {};
}

void AudioManager::Play(std::string_view audioSource, std::string_view clipName, std::string_view groupName,
                        float volume, float delay) {
    const engine::Sound clip = FindPlayableClip(clipName, groupName);
    const auto source = GetAudioSource(audioSource);
    // Checked before the speaker is touched, so a missing clip or speaker leaves what is playing
    // undisturbed.
    if (!clip || !source) return;
    source->Stop();
    source->clip = clip;
    source->volume = volume;
    source->Play(delay);
}

void AudioManager::PlayOneShot(std::string_view sourceName, std::string_view clipName,
                               std::string_view groupName, float volume, float delay) {
    // OnCreate has stored this key, so no default is given.
    if (Settings::GetInt(kAllAudioKey) == 0) return;
    const engine::Sound clip = FindPlayableClip(clipName, groupName);
    const auto source = GetAudioSource(sourceName);
    if (!clip || !source) return;
    // Holds copies, as it may run after this call has returned. The speaker is tested again
    // because it may be destroyed during the delay; the setting is not read again.
    const auto play = [source, clip, volume] {
        if (source) source->PlayOnce(clip, volume);
    };
    if (delay > 0) {
        Run(delayedCall(delay, play));
    } else {
        play();
    }
}

// The callback comes by value, since a coroutine goes on after its caller's arguments are gone and
// a reference would dangle.
engine::Routine AudioManager::delayedCall(float delay, std::function<void()> onComplete) {
    co_await engine::RealSeconds(delay);
    if (onComplete) onComplete();
}

}  // namespace VTools::Sound::Core

#pragma once

#include <string>
#include <vector>

#include "engine/audio/speaker.h"

namespace VTools::Sound::Core {

/// A speaker with a name, in a group that a setting mutes.
struct AudioSourceData {
    std::string _audioSourceName;
    std::string _group;
    engine::Ref<engine::Speaker> _audioSource;

    const std::string& GetAudioSourceName() const { return _audioSourceName; }
    const std::string& GetGroup() const { return _group; }
    engine::Ref<engine::Speaker> GetSource() const { return _audioSource; }
};

/// Loading takes no time here, so no clip is ever seen Loading.
enum class LoadState { Unloaded, Loading, Loaded, Failed };

/// A clip with a name. It starts loaded.
struct AudioClipData {
    std::string _audioName;
    engine::Sound _audioClip;
    bool isUnloaded = false;

    LoadState State() const {
        if (isUnloaded) return LoadState::Unloaded;
        return _audioClip.Seconds() > 0 ? LoadState::Loaded : LoadState::Failed;
    }
};

/// Clips that are loaded and unloaded together.
struct AudioGroup {
    std::string _groupName;
    std::vector<AudioClipData> _audioClipsData;
};

/// The whole library of clips.
struct AudioGroupMasterData {
    std::vector<AudioGroup> _audioGroups;
};

}  // namespace VTools::Sound::Core

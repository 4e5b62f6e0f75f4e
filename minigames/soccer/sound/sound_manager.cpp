/*
 * Plays clips through speakers that are made on first use and kept in two maps, one for music and
 * one for effects. Both play methods go through SpeakerFor, which finds or makes the speaker and
 * applies the two switches before anything is heard. Changes to the switches pass through
 * SetSwitches, so listeners and speakers learn of them together. A pause of the game turns both
 * off and the resume brings them back.
 */
#include "minigames/soccer/sound/sound_manager.h"

#include "engine/audio/speaker.h"

namespace SoccerStrike {
namespace {

struct ClipEntry {
    const char* name;
    const char* file;
};

/// In the order of SOUND_NAME.
constexpr ClipEntry kClips[] = {
    {"Shoot", "shoot"},
    {"GoalKeeper_Catch", "goalkeeper_catch"},
    {"Whistle", "whistle"},
    {"Crowd_Goal", "crowd_goal"},
    {"Crowd_Out", "crowd_out"},
    {"Button", "button"},
    {"Ball_Hit_Bar", "ball_hit_bar"},
    {"Ball_Hit_Net", "ball_hit_net"},
    {"Ball_Hit_Player_Wall", "ball_hit_player_wall"},
    {"Ball_Hit_Goal", "ball_hit_goal_signal"},
    {"Ball_Hit_Goal_Extra", "ball_hit_goal_extra_signal"},
    {"BG_Crowd", "BG_crowd"},
    {"BG_Menu", "BG_Football_Menu"},
    {"BG_Menu1", "BG_Football_Fast"},
};

/// Null for a name without a clip.
const ClipEntry* Find(SOUND_NAME name) {
    const auto index = static_cast<size_t>(name);
    // None comes right after the last clip, so its index, 14, equals the table's size and gives
    // null. A new sound needs its row at the same place as its enumerator, before None.
    return index < std::size(kClips) ? &kClips[index] : nullptr;
}

}  // namespace

engine::Sound SoundManager::getSound(SOUND_NAME name) {
    const ClipEntry* clip = Find(name);
    return clip ? engine::Sound(std::string("soccer/Sound/") + clip->file) : engine::Sound();
}

// None gets a speaker too, named "None" and holding an empty sound. The reference returned is to
// the speaker that the map's entry names, so later calls for the same name reuse it.
engine::Speaker& SoundManager::SpeakerFor(SOUND_NAME name, Speakers& speakers) {
    Ref<engine::Speaker>& speaker = speakers[name];
    if (!speaker) {
        speaker = GetObject().AddChild(Find(name) ? Find(name)->name : "None")->Add<engine::Speaker>();
        speaker->clip = getSound(name);
    }
    // Before it plays, so that a muted sound is not heard even for a moment.
    recheckAllSound();
    return *speaker;
}

Ref<Object> SoundManager::playSoundSFX(SOUND_NAME name) {
    engine::Speaker& speaker = SpeakerFor(name, soundSFX);
    speaker.Play();
    return speaker.GetObject();
}

Ref<Object> SoundManager::playSoundBackGround(SOUND_NAME name) {
    if (name == currentThemeSound) return {};
    // The exchange records the new theme and yields the old one in one step. Before the first
    // theme the old one is None, whose lookup adds a null entry to the map; hence the null check
    // here and in Mute.
    if (const Ref<engine::Speaker> previous = soundBG[std::exchange(currentThemeSound, name)])
        previous->Stop();
    engine::Speaker& speaker = SpeakerFor(name, soundBG);
    speaker.loop = true;
    speaker.volume = 1;
    speaker.Play();
    return speaker.GetObject();
}

void SoundManager::SetSwitches(bool musicOn, bool effectsOn) {
    isBGMusicOn = musicOn;
    isSFXOn = effectsOn;
    recheckAllSound();
}

void SoundManager::recheckAllSound() {
    EventRecheckAllSound.Raise(isBGMusicOn, isSFXOn);
    Mute(soundBG, !isBGMusicOn);
    Mute(soundSFX, !isSFXOn);
}

// Leaves the switches alone, so a mute set directly through the header's mute methods lasts until
// the next recheckAllSound, which SpeakerFor also runs.
void SoundManager::Mute(const Speakers& speakers, bool mute) {
    for (const auto& [name, speaker] : speakers) {
        if (speaker) speaker->mute = mute;
    }
}

void SoundManager::turnOffSoundTemporary() {
    // Only the first call saves the switches. A second one would otherwise save the "off" state
    // that the first has just set.
    if (!std::exchange(isBackedUp_, true)) {
        _backUpStateBG = isBGMusicOn;
        _backUpStateSFX = isSFXOn;
    }
    SetSwitches(false, false);
}

void SoundManager::recoverSoundState() {
    // Does nothing without an earlier turnOffSoundTemporary, so a resume that follows no pause
    // leaves the switches as they are.
    if (std::exchange(isBackedUp_, false)) SetSwitches(_backUpStateBG, _backUpStateSFX);
}

void SoundManager::OnPause(bool paused) {
    engine::Log::Info("Pause : {}", paused);
    if (paused) {
        turnOffSoundTemporary();
    } else {
        recoverSoundState();
    }
}

void SoundManager::clearAll() {
    soundBG.clear();
    soundSFX.clear();
}

}  // namespace SoccerStrike

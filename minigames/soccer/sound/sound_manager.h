#pragma once

#include <map>

#include "engine/audio/sound.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

enum class SOUND_NAME {
    Shoot,
    GoalKeeper_Catch,
    Whistle,
    Crowd_Goal,
    Crowd_Out,
    Button,
    Ball_Hit_Bar,
    Ball_Hit_Net,
    Ball_Hit_Player_Wall,
    Ball_Hit_Goal,
    Ball_Hit_Goal_Extra,
    BG_Crowd,
    BG_Menu,
    BG_Menu1,
    None,
};

/// Plays the game's clips, each from one speaker of its own. Its two switches are its own too: they are not
/// stored, and do not follow the session's sound setting.
class SoundManager : public engine::Component {
public:
    static inline Ref<SoundManager> share;
    /// Carries whether the music and the effects are on.
    static inline engine::Event<bool, bool> EventRecheckAllSound;

    /// Empty for None.
    static engine::Sound getSound(SOUND_NAME name);
    /// Starts it from the beginning, and returns the object that plays it.
    Ref<Object> playSoundSFX(SOUND_NAME name);
    /// Makes it the looping theme. Returns nothing if it is that already.
    Ref<Object> playSoundBackGround(SOUND_NAME name);
    void onClick_Button() { playSoundSFX(SOUND_NAME::Button); }

    bool IsSFXOn() const { return isSFXOn; }
    bool IsBGMusicOn() const { return isBGMusicOn; }
    void SetIsSFXOn(bool on) { SetSwitches(isBGMusicOn, on); }
    void SetIsBGMusicOn(bool on) { SetSwitches(on, isSFXOn); }
    void recheckAllSound();
    void muteAllBGMusic() { Mute(soundBG, true); }
    void unMuteAllCurrentBGMusic() { Mute(soundBG, false); }
    void muteAllSFXMusic() { Mute(soundSFX, true); }
    void unMuteAllCurrentSFX() { Mute(soundSFX, false); }
    /// May be asked twice: recoverSoundState brings back the switches from before the first time.
    void turnOffSoundTemporary();
    void recoverSoundState();
    void clearAll();

private:
    using Speakers = std::map<SOUND_NAME, Ref<engine::Speaker>>;

    void OnCreate() override { share = this; }
    void OnPause(bool paused) override;
    engine::Speaker& SpeakerFor(SOUND_NAME name, Speakers& speakers);
    void SetSwitches(bool musicOn, bool effectsOn);
    static void Mute(const Speakers& speakers, bool mute);

    Speakers soundBG, soundSFX;
    SOUND_NAME currentThemeSound = SOUND_NAME::None;
    bool isSFXOn = true, isBGMusicOn = true;
    bool _backUpStateSFX = true, _backUpStateBG = true;
    bool isBackedUp_ = false;
};

}  // namespace SoccerStrike

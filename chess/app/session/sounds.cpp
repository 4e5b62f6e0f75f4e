/*
 * Builds the audio manager for a scene, with its speakers and its table of clips, and offers short
 * functions that play from it. AddAudio has to run before the play functions can find these
 * sources and clips, because they look them up by the same source, group and clip names.
 */
#include "chess/app/session/sounds.h"

#include "chess/app/session/global_constants.h"
#include "chess/game/names.h"
#include "engine/audio/speaker.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "framework/audio/audio_manager.h"
#include "framework/look/sounds.h"

namespace ReDuzur {
namespace {

using namespace Clips;
using VTools::Sound::Core::AudioManager;

/// Chess plays its own clicks through the audio manager, so the shared widgets keep quiet during its scenes.
class WidgetSilencer : public Component {
    // Tied to the component's life: the shared widgets get their sounds back when the silencer is
    // disabled.
    void OnEnable() override { look::SetSoundsOn(false); }
    void OnDisable() override { look::SetSoundsOn(true); }
};

}  // namespace

void AddAudio() {
    Object::Create("WidgetSilencer")->Add<WidgetSilencer>();
    const Ref<Object> root = Object::Create("AudioManager");
    const Ref<AudioManager> audio = root->Add<AudioManager>();
    // Makes a child object with a speaker, registers it under its name and group, and returns it
    // for further settings.
    const auto addSource = [&](const char* name, const char* group) {
        const Ref<engine::Speaker> speaker = root->AddChild(name)->Add<engine::Speaker>();
        audio->_sourceDataList.push_back({name, group, speaker});
        return speaker;
    };
    addSource(UISOUNDSOURCE, COMMONGROUP);
    addSource(GAMEPLAYSOURCE, GAMEPLAYGROUP);
    // Only the music source loops; clicks and game sounds are played once.
    addSource(BGMSOURCE, COMMONGROUP)->loop = true;

    using engine::Sound;
    audio->_audioGroupMasterData._audioGroups = {
        {COMMONGROUP, {{UIBUTTONCLICK, Sound("chess/click")}, {BGM, Sound("chess/theme")}}},
        {GAMEPLAYGROUP,
         {{GAMESTART, Sound("chess/start")},
          {MOVE, Sound("chess/move")},
          {CAPTURE, Sound("chess/capture")},
          {CASTLING, Sound("chess/castling")},
          {GAMEOVERCHECKMATE, Sound("chess/checkmate")},
          {GAMEOVERSTALEMATE, Sound("chess/stalemate")},
          {GAMEOVER, Sound("chess/game_over")}}},
    };
}

// The clip must be one of those listed under GAMEPLAYGROUP in AddAudio; the click and the music
// belong to the other group.
void PlayGameSound(std::string_view clip) {
    AudioManager::Instance()->PlayOneShot(GAMEPLAYSOURCE, clip, GAMEPLAYGROUP);
}

void PlayClick() {
    AudioManager::Instance()->PlayOneShot(UISOUNDSOURCE, UIBUTTONCLICK, COMMONGROUP);
}

void PlayMusic() {
    constexpr float kVolume = 0.25f;
    AudioManager::Instance()->Play(BGMSOURCE, BGM, COMMONGROUP, kVolume);
}

void VibrateIfWanted() {
    // A missing setting reads as 1 and vibrates; a stored 0 does not.
    if (engine::Settings::GetInt(GlobalConstants::HAPTIC_FEEDBACK, 1) == 1) engine::Device::Vibrate();
}

}  // namespace ReDuzur

/*
 * Runs the audio manager on a bare engine and observes it through the sounds that start, the mute
 * flags of its speakers and the log. The fixture notes the name and volume of each started sound.
 * Settings are written before a manager is made where a test needs it to wake with them.
 */
#include "framework/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/device/settings.h"
#include "framework/audio/audio_group_constants.h"
#include "tests/support/bare_engine.h"
#include "tests/support/log_capture.h"

namespace VTools::Sound::Core {

namespace {

using namespace Constants::AudioGroupConstants;
using testing::ElementsAre;
using testing::Pair;

class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() {
        engine::Audio::Started.Listen(game.device, [this](const engine::Sound& sound, float volume) {
            heard.emplace_back(sound.Name(), volume);
        });
    }

    // The object stays inactive until the sources and groups are filled in, so that the manager
    // wakes with its data in place.
    static engine::Ref<AudioManager> Make() {
        const auto object = engine::Object::Create("Audio");
        object->SetActive(false);
        const auto manager = object->Add<AudioManager>();
        manager->_sourceDataList = {{BGMSOURCE, COMMONGROUP, object->Add<engine::Speaker>()},
                                    {GAMEPLAYSOURCE, GAMEPLAYGROUP, object->Add<engine::Speaker>()}};
        manager->_audioGroupMasterData._audioGroups = {{COMMONGROUP, {{BGM, engine::Sound("look/win")}}},
                                                       {GAMEPLAYGROUP, {{MOVE, engine::Sound("look/tick")}}}};
        object->SetActive(true);
        return manager;
    }

    support::BareEngine game;
    std::vector<std::pair<std::string, float>> heard;
};

TEST_F(AudioManagerTest, EachSettingMutesItsGroupAndTheLastWins) {
    // Stored before the manager exists, so GetSound reads it back as off. Both speakers
    // nevertheless start unmuted, and the flags change only with the calls below.
    engine::Settings::SetInt("SoundValue", 0);
    const auto manager = Make();
    const auto muted = [&] {
        return std::pair(manager->GetAudioSource(BGMSOURCE)->mute,
                         manager->GetAudioSource(GAMEPLAYSOURCE)->mute);
    };
    EXPECT_FALSE(manager->GetSound());
    EXPECT_EQ(engine::Settings::GetInt("AudioSetting"), 1);
    EXPECT_THAT(muted(), Pair(false, false));
    manager->SetMusic(false);
    // As expected here, SetMusic changes the flag of GAMEPLAYSOURCE and leaves BGMSOURCE as it
    // was.
    EXPECT_THAT(muted(), Pair(false, true));
    manager->UpdateAudioSetting(false);
    manager->SetSound(true);
    EXPECT_THAT(muted(), Pair(false, true));

    const auto second = Make();
    // A second manager gives way to the first. The step lets its destruction finish, after which
    // the reference to it tests as false.
    game.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::Instance(), manager);
}

TEST_F(AudioManagerTest, WithAudioOffMusicRunsMutedAndOneShotsNotAtAll) {
    engine::Settings::SetInt("AudioSetting", 0);
    const auto manager = Make();
    manager->Play(BGMSOURCE, BGM, COMMONGROUP, 0.25f);
    manager->PlayOneShot(GAMEPLAYSOURCE, MOVE, GAMEPLAYGROUP);
    // The music starts at volume 0 in spite of the 0.25 asked for, so it is already running when
    // audio comes back. The exchange empties the list for the next part.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Pair("look/win", 0)));

    manager->UpdateAudioSetting(true);
    engine::Time::SetScale(0);
    // The sound is delayed by 0.5 seconds of real time, since game time is frozen: nothing after
    // 0.4 seconds, one sound after 0.6.
    manager->PlayOneShot(GAMEPLAYSOURCE, MOVE, "gameplaygroup", 0.5f, 0.5f);
    game.StepSeconds(0.4);
    EXPECT_TRUE(heard.empty());
    game.StepSeconds(0.2);
    EXPECT_THAT(heard, ElementsAre(Pair("look/tick", 0.5f)));
}

TEST_F(AudioManagerTest, OnlyLoadedClipsOfTheRightNameAndGroupPlay) {
    const auto manager = Make();
    support::LogCapture log;
    manager->UnloadAudioGroup("Unknown");
    manager->PlayOneShot("Unknown", MOVE, GAMEPLAYGROUP);
    manager->PlayOneShot(GAMEPLAYSOURCE, "move", GAMEPLAYGROUP);
    manager->PlayOneShot(GAMEPLAYSOURCE, MOVE, COMMONGROUP);
    manager->UnloadAll();
    manager->PlayOneShot(GAMEPLAYSOURCE, MOVE, GAMEPLAYGROUP);
    const std::string line = "Audio Clip is either null or not loaded ";
    // The first two lines name no clip because the lookup found none. The last names a clip that
    // was found but is unloaded.
    EXPECT_THAT(log.Take(), ElementsAre(line + ", ", line + ", ", line + "look/tick, Unloaded"));

    manager->LoadAudioGroup(GAMEPLAYGROUP);
    // An empty group name does not restrict the search, and the volume defaults to 1.
    manager->PlayOneShot(GAMEPLAYSOURCE, MOVE, "");
    EXPECT_THAT(heard, ElementsAre(Pair("look/tick", 1)));
}

}  // namespace

}  // namespace VTools::Sound::Core

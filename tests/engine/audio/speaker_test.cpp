/*
 * Checks how long sounds last, how their volumes combine, and what happens without a device or
 * with broken files, all by clock, events and log instead of by ear. SpeakerTest records each
 * start with its volume, and SecondsUntilSilent steps the game until the speaker stops, which
 * measures what was left to play. The last two cases use no fixture, because they need an
 * environment or a sound folder of their own.
 */
#include "engine/audio/speaker.h"

#include <cstdio>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/device/files.h"
#include "tests/support/bare_engine.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// Every case runs in silence and on OpenAL's device that plays to nowhere, and must not notice.
class SpeakerTest : public testing::TestWithParam<bool> {
protected:
    SpeakerTest() {
        // Must be set before the audio system opens its device, which is why that member is
        // optional and filled here.
        setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/1);
        audio.emplace(/*audible=*/GetParam());
        Audio::Started.Listen(
            *audio, [this](const Sound& sound, float volume) { heard.emplace_back(sound.Name(), volume); });
        speaker->clip = Sound("look/win");
    }

    // Gives up after 10 seconds, so a sound that loops returns about 10 instead of hanging the
    // case.
    double SecondsUntilSilent() {
        const double start = Time::Real();
        while (speaker->IsPlaying() && Time::Real() < start + 10) game.Step();
        return Time::Real() - start;
    }

    // Declared first and so destroyed last: the speaker and the audio system go while the engine
    // still exists.
    support::BareEngine game;
    std::optional<AudioSystem> audio;
    Ref<Speaker> speaker = Object::Create("Speaker")->Add<Speaker>();
    std::vector<std::pair<std::string, float>> heard;
};

INSTANTIATE_TEST_SUITE_P(Audible, SpeakerTest, testing::Bool());

TEST_P(SpeakerTest, AClipLastsItsDelayAndLengthWhateverTheTimeScale) {
    const float length = speaker->clip.Seconds();
    ASSERT_GT(length, 1);
    // Game time stands still from here on, so the sound has to run on real time.
    Time::SetScale(0);
    speaker->pitch = 2;
    speaker->Play(0.5f);
    game.StepSeconds(0.4);
    EXPECT_TRUE(heard.empty());
    // Of the delay 0.1 seconds are left, and a pitch of 2 halves the length: a clip of 2 seconds
    // would end after 1.1.
    EXPECT_NEAR(SecondsUntilSilent(), 0.1 + length / 2, 0.05);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_P(SpeakerTest, PauseHoldsThePlaceAndALoopEndsOnlyWhenTold) {
    speaker->Play();
    game.StepSeconds(0.5);
    speaker->Pause();
    EXPECT_FALSE(speaker->IsPlaying());
    game.StepSeconds(5);
    speaker->Resume();
    // The five paused seconds use up none of the clip; only the half second before them does.
    EXPECT_NEAR(SecondsUntilSilent(), speaker->clip.Seconds() - 0.5, 0.05);

    speaker->loop = true;
    speaker->Play();
    EXPECT_GE(SecondsUntilSilent(), 9.9);
    speaker->GetObject().SetActive(false);
    // An inactive speaker must refuse even a new one-shot.
    speaker->PlayOnce(Sound("look/pop"));
    EXPECT_FALSE(speaker->IsPlaying());
}

TEST_P(SpeakerTest, VolumesMultiplyAndOneShotsNeverLoop) {
    Audio::SetMasterVolume(0.5f);
    speaker->volume = 0.5f;
    speaker->loop = true;
    speaker->PlayOnce(Sound("look/pop"), 0.5f);
    speaker->mute = true;
    speaker->PlayOnce(Sound("look/coin"));
    Audio::Play(Sound("look/click"));
    // The first is master 0.5 times speaker 0.5 times shot 0.5, which is 0.125. A muted sound
    // still starts, at volume 0, and the last passes no speaker, so only the master volume
    // applies.
    EXPECT_THAT(heard, ElementsAre(Pair("look/pop", 0.125f), Pair("look/coin", 0), Pair("look/click", 0.5f)));
    EXPECT_NEAR(SecondsUntilSilent(), Sound("look/coin").Seconds(), 0.05);
}

TEST_P(SpeakerTest, MoreSoundsThanChannelsAndUnloadingWhilePlayingAreHarmless) {
    for (int i = 0; i < 100; ++i) {
        speaker->PlayOnce(speaker->clip);
        // Unloading after every start means that the next play has to load the clip again while
        // earlier ones still sound.
        speaker->clip.Unload();
    }
    EXPECT_NEAR(SecondsUntilSilent(), speaker->clip.Seconds(), 0.05);
}

TEST(Sound, WithoutADeviceTheGameSaysSoOnceAndTheLibrariesSayNothing) {
    // The system's sound layer is pointed at a card that no machine has.
    const support::TempFolder folder;
    setenv("ALSA_CONFIG_PATH", folder.Write("asound.conf", "pcm.!default { type hw card 99 }\n").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "alsa", /*overwrite=*/1);
    // A log level set outside the test could make OpenAL print and fail the check.
    unsetenv("ALSOFT_LOGLEVEL");
    support::LogCapture log;

    // What the libraries print goes to the error stream, which is caught in a file meanwhile.
    const std::string caught = folder.Path() / "stderr";
    // Text buffered earlier must reach the real error stream before it is swapped. The second
    // flush, before the swap back, puts what the libraries wrote into the file.
    std::fflush(stderr);
    const int errors = dup(STDERR_FILENO);
    const int file = open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    std::optional<AudioSystem> audio(std::in_place, /*audible=*/true);
    std::fflush(stderr);
    dup2(errors, STDERR_FILENO);
    close(file);
    close(errors);

    EXPECT_EQ(Files::Read(caught).value(), "");
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("There is no sound device; playing in silence")));
}

TEST(Sound, AMissingOrDamagedClipIsLoggedOnceAndPlaysNothing) {
    const support::TempFolder folder;
    folder.Write("sounds/damaged.wav", "RIFF and nothing more");
    folder.Write("sounds/empty.wav", "");
    const DeviceSystem device({folder.Path(), folder.Path()});
    Audio::Started.Listen(device, [](const Sound& sound, float) { ADD_FAILURE() << sound.Name(); });
    support::LogCapture log;
    for (const char* name : {"missing", "damaged", "empty", "missing", "damaged", ""})
        Audio::Play(Sound(name));
    // Missing and damaged are each asked for twice but logged once.
    EXPECT_THAT(log.Take(),
                ElementsAre(HasSubstr("missing.wav"), HasSubstr("damaged.wav"), HasSubstr("empty.wav")));
}

}  // namespace
}  // namespace engine

/*
 * Tests the helpers beneath the game without opening a match: delayed tasks, sounds and the touch
 * reader. Objects are created by hand in an empty engine, and time moves when a test steps it or
 * drags. The cases concentrate on order and ownership, such as a task that removes others while it
 * runs, or a second pause arriving before the first is over.
 */
#include <gmock/gmock.h>

#include "engine/audio/speaker.h"
#include "minigames/soccer/sound/sound_manager.h"
#include "minigames/soccer/support/event_touch.h"
#include "minigames/soccer/support/run_after.h"
#include "tests/support/engine_test.h"

namespace SoccerStrike {
namespace {

using testing::ElementsAre;

using SupportTest = support::EngineTest;

TEST_F(SupportTest, ATaskMayRemoveItsOwnersTasksAndNoneOutlivesItsOwner) {
    const Ref<Object> owner = Object::Create("Owner");
    const Ref<Object> leaver = Object::Create("Leaver");
    std::vector<std::string> ran;
    const auto note = [&ran](std::string text) { return [&ran, text] { ran.push_back(text); }; };
    // The owner has no tasks yet, and the call must cope with that.
    RunAfter::removeTasks(owner);
    RunAfter::runAfter(
        owner,
        [&, finish = note("remover")] {
            RunAfter::removeTasks(owner);
            // Runs after the owner's tasks, this one included, have been removed. finish lives
            // inside the running task, so the task must stay alive until it returns.
            finish();
        },
        1);
    RunAfter::runAfter(owner, note("removed"), 1);
    // Despite its name, removeTask does not cancel here: "spared" is expected to run at 2 seconds.
    // It is taken off the owner's list, so the removeTasks at 1 second no longer reaches it.
    RunAfter::removeTask(owner, RunAfter::runAfter(owner, note("spared"), 2));
    RunAfter::runAfter(leaver, note("orphan"), 1);
    leaver->Destroy();

    StepSeconds(3);
    EXPECT_THAT(ran, ElementsAre("remover", "spared"));
    EXPECT_FALSE(engine::Scene::Find("RunAfter"));
}

TEST_F(SupportTest, TwoPauseNoticesStillGiveBackTheSwitchesFromBefore) {
    const Ref<SoundManager> sounds = Object::Create("Sounds")->Add<SoundManager>();
    const auto effect = sounds->playSoundSFX(SOUND_NAME::Whistle)->Get<engine::Speaker>();
    const auto theme = sounds->playSoundBackGround(SOUND_NAME::BG_Crowd)->Get<engine::Speaker>();
    sounds->SetIsBGMusicOn(false);

    sounds->turnOffSoundTemporary();
    // The second notice finds the sounds already muted. If it stored that state as the one to
    // return to, the effect would stay silent after the pause.
    runtime.GetLoop().SetPaused(true);
    EXPECT_TRUE(effect->mute);
    runtime.GetLoop().SetPaused(false);
    EXPECT_FALSE(effect->mute);
    // Music was switched off before the pause, so it must remain off.
    EXPECT_TRUE(theme->mute);
}

TEST_F(SupportTest, EverySoundHasItsClipAndANewThemeStopsTheOld) {
    for (int name = 0; name < static_cast<int>(SOUND_NAME::None); ++name) {
        EXPECT_TRUE(SoundManager::getSound(static_cast<SOUND_NAME>(name)).IsAvailable()) << name;
    }
    const Ref<SoundManager> sounds = Object::Create("Sounds")->Add<SoundManager>();
    // None has no clip, yet the call still returns an object, just one that does not play.
    EXPECT_FALSE(sounds->playSoundSFX(SOUND_NAME::None)->Get<engine::Speaker>()->IsPlaying());
    const auto crowd = sounds->playSoundBackGround(SOUND_NAME::BG_Crowd)->Get<engine::Speaker>();
    // Asking for the theme that is already playing returns nothing and lets it play on.
    EXPECT_FALSE(sounds->playSoundBackGround(SOUND_NAME::BG_Crowd));
    EXPECT_TRUE(crowd->IsPlaying());
    sounds->playSoundBackGround(SOUND_NAME::BG_Menu);
    EXPECT_FALSE(crowd->IsPlaying());
}

TEST_F(SupportTest, TheTouchReaderTellsTapsFromSwipes) {
    using Swipe = EventTouch::Swipe;
    int taps = 0;
    std::vector<Swipe> swipes;
    EventTouch::Instance()->Tapped.Listen([&](Vec2) { ++taps; });
    EventTouch::Instance()->Swiped.Listen([&](Swipe swipe) { swipes.push_back(swipe); });
    const Vec2 from{500, 900};
    // The longer side decides: (-200, 90) is Left and (90, 200) is Up, while (10, 10) is short
    // enough to be a tap.
    for (const Vec2& travel : {Vec2{10, 10}, {-200, 90}, {200, 0}, {90, 200}, {0, -200}})
        Drag(from, from + travel);
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(swipes, ElementsAre(Swipe::Left, Swipe::Right, Swipe::Up, Swipe::Down));
}

}  // namespace
}  // namespace SoccerStrike

/*
 * Runs coroutines on a component and compares the trace they leave with the expected one.
 * NoteAfter appends the frame number to its note, so one comparison checks both the order of
 * events and the frame of each. Frames moves the loop on; the expected numbers rest on 60 frames
 * to a second of game time.
 */
#include "tests/engine/core/loop_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoutineTest : public LoopFixture {
protected:
    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        trace.push_back(note + " " + std::to_string(Time::FrameCount()));
    }

    Routine StopThenGoOn(std::function<void()> stop) {
        stop();
        trace.push_back("reaches its next wait");
        co_await NextFrame();
        trace.push_back("too far");
    }

    Routine Nest() {
        co_await NoteAfter(Seconds(0.5), "inner");
        co_await Fail();
        trace.push_back("too far");
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("expected");
    }

    Ref<Object> object = Object::Create("owner");
    Ref<Component> owner = object->Add<Component>();
};

TEST_F(RoutineTest, WaitsEndInTheirFrameAndInTheOrderTheyBegan) {
    owner->Run(NoteAfter(Seconds(1), "second"));
    owner->Run(NoteAfter(EndOfFrame(), "end"));
    owner->Run(NoteAfter(NextFrame(), "next"));
    owner->Run(NoteAfter(Until([] { return Time::FrameCount() >= 60; }), "condition"));
    owner->Run(NoteAfter(Until([] { return true; }), "at once"));
    // One second ends in frame 60, the frame in which the condition first holds; the timed routine
    // began earlier, so it is noted first.
    Frames(61);
    EXPECT_THAT(trace, ElementsAre("at once 0", "next 1", "end 1", "second 60", "condition 60"));
}

TEST_F(RoutineTest, OnlyRealTimeGoesOnWhileFrozenOrAway) {
    owner->Run(NoteAfter(Seconds(0.1), "game"));
    owner->Run(NoteAfter(RealSeconds(30), "real"));
    Time::SetScale(0);
    Frames(20);
    // Game time stands still, so the wait of 0.1 seconds cannot end, while the jump of the clock
    // completes the 30 real seconds by frame 21.
    clock.Advance(30);
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("real 21"));
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsToItsNextWait) {
    owner->Run(StopThenGoOn([this] { owner->StopRoutines(); }));
    // Reactivating the object does not revive the routine: it still stops at its next wait.
    owner->Run(StopThenGoOn([this] {
        object->SetActive(false);
        object->SetActive(true);
    }));
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("reaches its next wait", "reaches its next wait"));
}

TEST_F(RoutineTest, DisablingStopsNothingDeactivatingStopsRoutinesAndDestroyingStopsAll) {
    owner->Run(NoteAfter(NextFrame(), "disabled"));
    const Job stopped = owner->Run(NoteAfter(Seconds(0.1), "deactivated"));
    owner->Every(0.1, 0.1, [this] { trace.push_back("tick"); });
    owner->SetEnabled(false);
    Frames(1);
    object->SetActive(false);
    EXPECT_FALSE(stopped.IsRunning());
    // With the frame before, 13 frames have passed, so ticks fall at 0.1 and 0.2 seconds although
    // the object is inactive.
    Frames(12);
    EXPECT_THAT(TakeTrace(), ElementsAre("disabled 1", "tick", "tick"));

    object->Destroy();
    Frames(12);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndReleasesWhoWaitsForIt) {
    const Job job = owner->Run(Nest());
    owner->Run(NoteAfter(job.Finished(), "released"));
    expectedExceptions = 1;
    Frames(33);
    EXPECT_THAT(trace, ElementsAre("inner 30", "released 32"));
}

}  // namespace
}  // namespace engine

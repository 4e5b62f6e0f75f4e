/*
 * Checks events whose listeners change during dispatch, answers posted by a worker thread, and the
 * masking of secrets in the log. Handlers write into the fixture's trace, which shows what ran and
 * in what order.
 */
#include <thread>

#include "engine/core/main_thread.h"
#include "tests/engine/core/loop_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using EventTest = LoopFixture;

TEST_F(EventTest, ListenersMayComeGoDieAndThrowDuringDispatch) {
    Event<int> event;
    auto dying = std::make_unique<Tracked>();
    ListenerId removed{};
    event.Listen([&](int) {
        trace.push_back("first");
        event.Remove(removed);
        dying.reset();
        // A listener added during a dispatch waits for the next Raise, so it leaves no entry here.
        event.Listen([&](int) { trace.push_back("added"); });
        throw std::runtime_error("expected");
    });
    removed = event.Listen([&](int) { trace.push_back("removed"); });
    event.Listen(*dying, [&](int) { trace.push_back("dead"); });
    event.Listen([&](int value) { trace.push_back(std::to_string(value)); });

    // The fixture compares the logged exceptions with this number at tear-down, so the throw above
    // has to be announced.
    expectedExceptions = 1;
    event.Raise(7);
    EXPECT_THAT(trace, ElementsAre("first", "7"));
}

TEST_F(EventTest, AHandlerMayDestroyItsSender) {
    auto event = std::make_unique<Event<>>();
    // The long string lives on the heap inside the handler. Reading it after the event is gone
    // shows that a running handler is kept alive.
    event->Listen([&, note = std::string(100, 'x')] {
        event.reset();
        trace.push_back(note.substr(99));
    });
    event->Listen([&] { trace.push_back("after the end"); });
    event->Raise();
    EXPECT_THAT(trace, ElementsAre("x"));
}

TEST_F(EventTest, ASettledLoopHasTheWorkersAnswerUnlessItsOwnerIsGone) {
    const Tracked living;
    auto dying = std::make_unique<Tracked>();
    // The worker holds the pending work until it has posted, which makes Settle wait for the
    // answer. Both handles are taken here, before the dying owner is reset.
    std::jthread worker([this, owed = std::make_unique<PendingWork>(), live = living.GetHandle(),
                         dead = dying->GetHandle()]() mutable {
        MainThread::Post(dead, [this] { trace.push_back("dead"); });
        MainThread::Post(live, [this] { trace.push_back("answer"); });
        owed.reset();
    });
    dying.reset();
    loop.Settle();
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("answer"));
}

TEST_F(EventTest, TheLogMasksSecrets) {
    const Log::Listener listener(
        [this](Log::Level, const std::string& line) { trace.push_back(Log::WithoutTags(line)); });
    Log::HideSecret("token-123");
    // The tags go, but the lone sign in a<c opens none and must stay.
    Log::Info("<color=red>{} and {}</color> a<c", "token-123", "token-123");
    EXPECT_THAT(trace, ElementsAre("*** and *** a<c"));
}

}  // namespace
}  // namespace engine

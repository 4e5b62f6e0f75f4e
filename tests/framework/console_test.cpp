/*
 * Operates the in-game console with keys and fingers and reads back the lines it shows. Messages
 * go in through the engine log, and a few frames later the visible "Line" elements give the text
 * on screen. Objects are found by name, so the names of the console's buttons and parts are part
 * of what these tests rely on.
 */
#include "framework/console/console.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/ui_system.h"
#include "tests/framework/hands.h"

namespace VFramework {

namespace {

using engine::Key;
using engine::Object;
using engine::Ref;
using engine::Vec2;
using enum engine::TouchPhase;
using testing::Contains;
using testing::ElementsAre;

class ConsoleTest : public testing::Test {
protected:
    static Vec2 CenterOf(const char* name) {
        return engine::BoxOf(engine::Scene::Find(name)).ScreenRect().Center();
    }

    void Tap(const char* name) {
        game.Touch(Began, CenterOf(name));
        game.Touch(Ended, CenterOf(name));
        game.Step(2);
    }

    // The finger rests for half a second before it lifts, so the list stops where it was dragged
    // and is not flung on.
    void Drag(Vec2 from, Vec2 by) {
        constexpr int kSteps = 20;
        game.Touch(Began, from);
        for (int step = 1; step <= kSteps; ++step) game.Touch(Moved, from + by * (1.0f * step / kSteps));
        game.StepSeconds(0.5);
        game.Touch(Ended, from + by);
    }

    // The steps give the window time to take in new messages before it is read.
    std::vector<std::string> Lines() {
        game.Step(2);
        std::vector<std::string> lines;
        for (const auto& element : engine::Ui::VisibleElements()) {
            if (element.object->Name() == "Line") lines.push_back(element.text);
        }
        return lines;
    }

    support::Hands game;
    // The function finds nothing in the world, so touches can only reach the console's own
    // elements.
    engine::UiSystem ui{[](Vec2) { return Ref<Object>(); }};
    Ref<Console> console = Object::Create("Console")->Add<Console>();
};

TEST_F(ConsoleTest, OpensByKeyCollapsesAndClears) {
    for (const char* message : {"a", "a", "a", "<b>b</b>", "a"}) engine::Log::Info("{}", message);
    game.Press(Key::BackQuote);
    EXPECT_THAT(Lines(), ElementsAre("a", "a", "a", "b", "a"));
    Tap("Toggle-Collapse");
    // Only neighbours that are equal are merged, so the last "a" keeps its own line.
    EXPECT_THAT(Lines(), ElementsAre("a", "b", "a"));
    Tap("Button-Clear");
    engine::Log::Warning("c");
    EXPECT_THAT(Lines(), ElementsAre("c"));
    Tap("Toggle-StackTrace");
    EXPECT_THAT(Lines(), ElementsAre(testing::StartsWith("c\n")));
    game.Press(Key::BackQuote);
    EXPECT_THAT(Lines(), ElementsAre());
}

TEST_F(ConsoleTest, AStillFingerTogglesOnceAndAMovingOneNever) {
    console->longTap = true;
    game.Touch(Began, {500, 500});
    for (int step = 1; step <= 3; ++step) {
        game.StepSeconds(0.8);
        // Each move comes after 0.8 seconds and starts the wait anew, so 2.4 seconds of touching
        // open nothing. Once the finger rests, 1.1 seconds are enough, and holding on must not
        // close the console again.
        game.Touch(Moved, {500, 500 + 50 * step});
    }
    EXPECT_FALSE(console->show);
    for (int second = 0; second < 3; ++second) {
        game.StepSeconds(1.1);
        EXPECT_TRUE(console->show);
    }
}

TEST_F(ConsoleTest, ScrollsThroughALongLogAndReopensWhereItWasLeft) {
    for (int i = 0; i < 500; ++i) engine::Log::Info("line {}", i);
    game.Press(Key::BackQuote);
    EXPECT_THAT(Lines(), Contains("line 0"));
    for (int swipe = 0; swipe < 3; ++swipe) Drag({540, 400}, {0, 1200});
    Drag(CenterOf("TitleBar"), {200, -300});
    const std::vector<std::string> scrolled = Lines();
    EXPECT_THAT(scrolled, testing::AllOf(Contains("line 75"), testing::Not(Contains("line 0"))));
    // Far fewer objects than the 500 messages may exist, since only lines near the visible part
    // get one.
    EXPECT_LT(engine::Scene::Find("Lines")->ChildCount(), 100);
    const Vec2 place = CenterOf("ConsoleWindow");
    // Makes sure the window really moved, as the comparison after reopening would prove little
    // otherwise.
    EXPECT_GT(place.x, 700);

    game.Press(Key::BackQuote);
    game.Press(Key::BackQuote);
    // The order is left open because the line objects may be listed differently after reopening.
    EXPECT_THAT(Lines(), testing::UnorderedElementsAreArray(scrolled));
    EXPECT_EQ(CenterOf("ConsoleWindow"), place);
}

TEST_F(ConsoleTest, TakesLinesFromOtherThreads) {
    constexpr size_t kLines = 200;
    std::thread search([] {
        for (size_t i = 0; i < kLines; ++i) engine::Log::Info("{}", i);
    });
    while (console->logs.size() < kLines) game.Step();
    search.join();
    // Lines from a single thread keep their order, so the last one logged is also the last one
    // stored.
    EXPECT_EQ(console->logs.back().message, "199");
}

}  // namespace

}  // namespace VFramework

/*
 * Covers small helpers that have little to do with each other: text formatting, input adapters,
 * the object pool, the module registry and the pattern samples. The adapters are stacked on fixed
 * readings instead of real devices. Pools and modules need a running engine, so their tests create
 * one first. The samples show their effect only in the log, and that is where it is checked.
 */
#include <gmock/gmock.h>

#include "framework/device/fps_target.h"
#include "framework/input/adapters.h"
#include "framework/modules/module_manager.h"
#include "framework/pool/object_pools.h"
#include "framework/samples/adapter.h"
#include "framework/samples/builder.h"
#include "framework/samples/chain_of_responsibility.h"
#include "framework/samples/command.h"
#include "framework/samples/composite.h"
#include "framework/samples/factory_method.h"
#include "framework/samples/memento.h"
#include "framework/samples/observer.h"
#include "framework/samples/state.h"
#include "framework/samples/strategy.h"
#include "framework/text/custom_extensions.h"
#include "framework/text/string_color_extension.h"
#include "tests/support/bare_engine.h"
#include "tests/support/log_capture.h"

namespace VTools {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using testing::ElementsAre;

TEST(Text, TagsNestAndTimesDropTheirHours) {
    using namespace StringColorExtension;
    // The innermost call gives the innermost tag. The braces must come through unchanged, as they
    // would not if the text were used as a format string.
    EXPECT_EQ(ToSize(ToBold(ToDarkBlue("{x}")), 20), "<size=20><b><color=#0000a0ff>{x}</color></b></size>");
    // Fractions are cut off, not rounded: 59.9 gives 59. 3725 s is 1 h 2 min 5 s and shows as 02 :
    // 05, and a full hour shows as zero. For -65, minutes and seconds each carry the sign.
    const std::pair<float, const char*> times[] = {
        {59.9f, "00 : 59"}, {125.7f, "02 : 05"}, {3725, "02 : 05"}, {3600, "00 : 00"}, {-65, "-01 : -05"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(CustomExtensions::GetFormattedTime(seconds), text);
}

// Stands in for a device: it implements the given control interface and returns the same reading
// each time.
template <class Control, class Reading>
struct Steady : Control {
    Reading reading;
    explicit Steady(Reading value) : reading(value) {}
    Reading Value() const override { return reading; }
};

TEST(InputAdapters, RoundHalvesToEvenAndMirrorWithinZeroToOne) {
    using namespace Adapters;
    // Pressed means that the value rounds to exactly 1, with halves going to the even number: 0.5
    // becomes 0 and 1.5 becomes 2, so neither counts.
    for (const auto& [value, pressed] :
         {std::pair{0.5f, false}, {0.51f, true}, {1.49f, true}, {1.5f, false}}) {
        EXPECT_EQ(AnalogToDigitalAdapter(std::make_shared<Steady<IAnalogControl, float>>(value)).Pressed(),
                  pressed);
    }
    const auto stick = std::make_shared<Steady<IAnalogDirectionControl, Vec2>>(Vec2{-0.5f, 0.25f});
    const auto direction = std::make_shared<AnalogDirectionControl>(stick);
    EXPECT_EQ(DigitalDirectionControl(direction).Value(), Vec2(0, 1));
    // The flags invert y but not x. Inverting mirrors within 0 to 1 instead of changing the sign,
    // so 0.25 becomes 1 - 0.25 = 0.75 and still points up.
    const InvertableDirectionControl inverted(direction, false, true);
    EXPECT_EQ(inverted.Value(), Vec2(-0.5f, 0.75f));
    EXPECT_THAT((std::vector{inverted.Up(), inverted.Down(), inverted.Left(), inverted.Right()}),
                ElementsAre(true, false, true, false));
}

TEST(ObjectPools, LendAgainInTheOrderOfRelease) {
    struct Chip : engine::Component {};
    support::BareEngine game;
    const Ref<Object> table = Object::Create("Table");
    const Ref<Object> box = Object::Create("Box");
    // The function builds each new chip. Lent chips hang under table and returned ones under box,
    // which the child counts rely on.
    ObjectPool::ObjectPools<Chip> pool({"Chip", [](Ref<Object> chip) { chip->Add<Chip>(); }}, table, box);
    const Ref<Chip> first = pool.GetObject();
    const Ref<Chip> second = pool.GetObject();
    pool.ReleaseObject(second);
    // Releasing the same chip again must not store it twice, or it could be lent to two users at
    // once. The count of 2 below covers this.
    pool.ReleaseObject(second);
    pool.ReleaseAllObjects();
    EXPECT_EQ(pool.InactiveObjectCount(), 2);
    EXPECT_EQ(box->ChildCount(), 2);
    // The second chip was released before the first, so it is the first to be lent again.
    EXPECT_EQ(pool.GetObject(), second);
    // Only looks: the chip found stays in the box, so the table holds just the one lent above.
    EXPECT_EQ(pool.FindInactiveObject([](const Chip&) { return true; }), first);
    EXPECT_EQ(table->ChildCount(), 1);
}

// Remembers the address of the config it was initialised with, which tells two configs of the same
// class apart.
struct Shop : Modules::IModule {
    Modules::ModuleConfig* config = nullptr;
    void Initialize(Modules::ModuleConfig& given) override { config = &given; }
};

TEST(Modules, TheLastOfAClassIsKeptAndAnUnknownOneIsNull) {
    using Modules::ModuleManager;
    support::BareEngine game;
    // Kept in a local as well, so its address and module can still be used after the module is
    // removed.
    const auto second = std::make_shared<Modules::ModuleConfigOf<Shop>>();
    engine::Instantiate({"Modules", [&second](Ref<Object> object) {
                             // The configs are assigned inside the function that builds the
                             // object. Both are for Shop, and the later one wins.
                             object->Add<ModuleManager>()->config.allConfigs = {
                                 std::make_shared<Modules::ModuleConfigOf<Shop>>(), second};
                         }});
    EXPECT_EQ(ModuleManager::GetModule<Shop>()->config, second.get());
    ModuleManager::RemoveModule<Shop>();
    EXPECT_EQ(ModuleManager::GetModule<Shop>(), nullptr);
    // Registers the same module again, so that removal by reference can be tested after removal by
    // type.
    ModuleManager::AddModule<Shop>(second->module);
    ModuleManager::RemoveModule(*second->module);
    EXPECT_EQ(ModuleManager::GetModule<Shop>(), nullptr);
}

TEST(PatternSamples, SayWhatTheyDo) {
    support::LogCapture log;
    ConcreteHandler handler;
    handler.NextHandler = std::make_shared<ConcreteHandler>();
    handler.HandleRequest("Apple");
    // The first handler passes "Pear" on. The second doesn't take it either and has no successor,
    // so the refusal is logged once, at the end of the chain.
    handler.HandleRequest("Pear");
    Originator originator;
    originator.SetState("one");
    // The memento holds its own state, which setting "two" afterwards doesn't change.
    const Memento saved = originator.SaveState();
    originator.SetState("two");
    originator.RestoreState(saved);
    EXPECT_THAT(log.Take(),
                ElementsAre("ConcreteHandler handles the request: Apple", "Request cannot be handled.",
                            "State changed to: one", "State changed to: two", "State restored to: one"));
}

}  // namespace

}  // namespace VTools

/*
 * Pins down when the two singleton bases create an instance, initialise it, replace it or refuse
 * it. Destruction takes effect at a step or at the engine's end, so the tests look at the instance
 * on both sides of that moment.
 */
#include "framework/singleton/auto_singleton_manager.h"
#include "framework/singleton/generic_singleton.h"
#include "tests/support/bare_engine.h"

namespace {

using engine::Object;
using engine::Ref;

struct Wallet : VTools::Singleton::AutoSingletonManager<Wallet> {
    int inits = 0;
    void InitManager() override { ++inits; }
};

TEST(AutoSingleton, IsCreatedOnDemandButAPlacedOneIsNotInitialised) {
    support::BareEngine game;
    const Ref<Wallet> made = Wallet::Instance();
    EXPECT_EQ(made->GetObject().Name(), "Wallet");
    EXPECT_EQ(Wallet::Instance()->inits, 1);

    // As when one template replaces another within a frame.
    made->GetObject().Destroy();
    // The destroyed wallet still lingers in this frame, yet Instance() must already give the new
    // one. InitManager runs for a wallet made by Instance(), not for one added by hand, hence 0
    // inits.
    const Ref<Wallet> placed = Object::Create("Placed")->Add<Wallet>();
    EXPECT_EQ(Wallet::Instance(), placed);
    game.Step();
    EXPECT_EQ(Wallet::Instance()->inits, 0);
}

TEST(AutoSingleton, IsNotCreatedDuringATeardown) {
    struct LastWords : engine::Component {
        // Runs when game goes out of scope, after the test body. Instance() must return null here,
        // since a wallet created now would appear in the middle of the teardown.
        void OnDestroy() override { EXPECT_FALSE(Wallet::Instance()); }
    };
    support::BareEngine game;
    Object::Create("Speaker")->Add<LastWords>();
}

struct Radio : Singleton::GenericSingleton<Radio> {};

TEST(GenericSingleton, ALaterCopyRemovesItself) {
    support::BareEngine game;
    const Ref<Radio> first = Radio::Instance();
    const Ref<Radio> second = Object::Create("Second")->Add<Radio>();
    // The later copy stays until the step; then its Ref turns false while the first is untouched.
    game.Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

}  // namespace

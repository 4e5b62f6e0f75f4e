/*
 * Checks the lives of objects and components: when their steps run, what a scene load replaces,
 * how templates and pools make copies, and how poses combine. Witness writes its steps into the
 * fixture's trace, and its two hooks let a case act in the middle of a frame or a destruction.
 * Since creation waits for activation and destruction for the end of the frame, cases run frames
 * and then compare the trace in order.
 */
#include "engine/core/object_pool.h"
#include "engine/core/scene.h"
#include "engine/core/scene_static.h"
#include "tests/engine/core/loop_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ObjectTest = LoopFixture;

/// Writes each of its steps into a trace.
class Witness : public Component {
public:
    explicit Witness(std::vector<std::string>& trace) : trace_(trace) {}

    std::function<void()> inFrame;
    std::function<void()> inDestroy;

private:
    // The object's name comes first, so steps of several witnesses can be told apart in one trace.
    void Note(const char* step) { trace_.push_back(GetObject().Name() + " " + step); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (inDestroy) inDestroy();
    }
    void OnFrame() override {
        if (inFrame) inFrame();
    }

    // Only a reference, so the trace has to outlive the component.
    std::vector<std::string>& trace_;
};

TEST_F(ObjectTest, StepsWaitForActivationAndDestructionForTheEndOfTheFrame) {
    const Ref<Object> parent = Object::Create("parent");
    parent->SetActive(false);
    // Under an inactive parent not even the create step runs; it waits for the activation below.
    const Ref<Witness> witness = parent->AddChild("a")->Add<Witness>(trace);
    Frames(1);
    EXPECT_THAT(TakeTrace(), IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("a create", "a enable"));
    parent->Destroy();
    // A second call must not lead to a second destroy step. The object still lives through this
    // frame, so its start step runs before the end.
    parent->Destroy();
    EXPECT_TRUE(witness);
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("a start", "a disable", "a destroy"));

    const Ref<Object> reusesTheSlot = Object::Create("new");
    EXPECT_FALSE(witness);
    EXPECT_FALSE(parent);
    // An old reference must stay empty and differ from the new object, even where that takes over
    // its place.
    EXPECT_NE(parent, reusesTheSlot);
    EXPECT_THROW(parent->Name(), std::logic_error);
}

TEST_F(ObjectTest, ASceneLoadFromAStepReplacesAllButKeptObjectsInOrder) {
    SceneStatic<int> lives{3};
    Scene::Register("game", "Level", [this] {
        // The child gets its witness before the parent does, yet the trace expects b before c:
        // steps follow the hierarchy and not the order of adding.
        Object::Create("b")->AddChild("c")->Add<Witness>(trace);
        Scene::Find("b")->Add<Witness>(trace);
        trace.push_back("built");
    });
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Scene::Loaded.Listen(*kept, [this] { trace.push_back("loaded"); });
    const Ref<Witness> old = Object::Create("a")->Add<Witness>(trace);
    old->inFrame = [] { Scene::Load("Level"); };
    // An object made while the old scene is being torn down must go with it.
    old->inDestroy = [] { Object::Create("straggler"); };
    *lives = 1;
    TakeTrace();

    Frames(2);
    EXPECT_THAT(trace, ElementsAre("a start", "a disable", "a destroy", "built", "b create", "b enable",
                                   "c create", "c enable", "loaded", "b start", "c start"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(Scene::Find("straggler"));
    EXPECT_EQ(*lives, 3);
    EXPECT_FALSE(Scene::Load("Nowhere"));
}

TEST_F(ObjectTest, SceneNamesAndNumbersBelongToTheirGame) {
    for (const std::string game : {"one", "two"}) {
        Scene::Register(game, game, [] {});
        // Both games use the same scene name, and it is the second scene of each, number 1. Once a
        // scene of game two is loaded, the name and the number both lead to two's menu.
        Scene::Register(game, "Menu", [this, game] { trace.push_back(game); });
    }
    Scene::Load("two");
    Frames(1);
    Scene::Load("Menu");
    Frames(1);
    Scene::Load(1);
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("two", "two"));
}

TEST_F(ObjectTest, AThrowingStepDoesNotStopTheFrame) {
    // Calling through an empty reference throws. The exception is logged and the step of b still
    // runs.
    Object::Create("a")->Add<Witness>(trace)->inFrame = [] { Ref<Object>()->Destroy(); };
    Object::Create("b")->Add<Witness>(trace)->inFrame = [this] { trace.push_back("b frame"); };
    expectedExceptions = 1;
    Frames(1);
    EXPECT_EQ(trace.back(), "b frame");
}

TEST_F(ObjectTest, ATemplateIsWiredBeforeItsCreateStepsAndAPoolReusesItsCopies) {
    const Template recipe{"copy", [this](Ref<Object> copy) {
                              copy->Add<Witness>(trace);
                              trace.push_back("wired");
                          }};
    Instantiate(recipe);
    EXPECT_THAT(TakeTrace(), ElementsAre("wired", "copy create", "copy enable"));

    // Holds one copy and makes no more. An active copy counts as taken, and switching it off is
    // all it takes to give it back.
    ObjectPool pool(recipe, {}, 1, ObjectPool::WhenEmpty::Refuse);
    const Ref<Object> taken = pool.Take();
    taken->SetActive(true);
    EXPECT_FALSE(pool.Take());
    taken->SetActive(false);
    EXPECT_EQ(pool.Take(), taken);
}

TEST_F(ObjectTest, PosesFollowParentsAndSurviveReparenting) {
    const Ref<Object> parent = Object::Create("parent");
    const Ref<Object> child = parent->AddChild("child", {0, 0, 1});
    EXPECT_EQ(child->Position(), Vec3(0, 0, 1));
    parent->SetLocalEuler({0, 90, 0});
    parent->SetLocalScale(2);
    // The turn about y carries forward to the right and the scale doubles it, so (0, 0, 1) becomes
    // (2, 0, 0).
    EXPECT_LT(glm::distance(child->Position(), Vec3(2, 0, 0)), 1e-5f);

    // Leaving the parent keeps the pose in the world, so the turn and the scale move into the
    // child's own values.
    child->SetParent({});
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child->Forward(), kRight), 1e-5f);
    EXPECT_EQ(child->LocalScale(), Vec3(2));
    // An object cannot hang below its own child, as that would close a loop.
    EXPECT_THROW(parent->SetParent(parent->AddChild("inner")), std::logic_error);
}

TEST(Rotations, EulerAnglesReadBackBetween0And360) {
    // Negative angles come back with 360 added, such as -20 as 340. At -90 about x the other two
    // axes coincide, so that row checks that the turn is still read as y alone.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-20, -90, -1}, {340, 270, 359}},
                                           {{-90, 40, 0}, {270, 40, 0}},
                                           {{0, 0, 180}, {0, 0, 180}}};
    for (const auto& [given, read] : cases) EXPECT_LT(glm::distance(EulerAngles(Euler(given)), read), 0.01f);
    // A positive turn about x looks down.
    EXPECT_LT((Euler({30, 0, 0}) * kForward).y, 0);
    EXPECT_LT(glm::distance(LookRotation({1, 2, 3}) * kForward, Normalized(Vec3{1, 2, 3})), 1e-5f);
}

}  // namespace
}  // namespace engine

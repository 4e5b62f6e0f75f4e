/*
 * Checks how networked objects are created, called and destroyed across several clients in one
 * room. Each client's version of an object lands in the same scene, so counting views there counts
 * the original and its copies together. Calls run through handlers that Pawn exposes on its view,
 * and these write to one transcript held by the fixture.
 */
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/net/network_view.h"
#include "tests/engine/net/room_fixture.h"

namespace {

using engine::NetworkView;
using engine::Receivers;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Notes the calls that reach its object.
class Pawn : public engine::Component {
public:
    explicit Pawn(Transcript& calls) : calls_(calls) {}

private:
    // The view must already be on the object when this runs, as it is fetched here and not added.
    // The note tells apart who owns the object and who called: bob calling ann's pawn gives
    // "original of 1: [5] from 2" on her side.
    void OnCreate() override {
        const Ref<NetworkView> view = GetObject().Get<NetworkView>();
        view->Expose("Move", *this, [this, view](const engine::RemoteCall& call) {
            calls_.Note("{} of {}: {} from {}", view->IsMine() ? "original" : "copy", view->OwnerActor(),
                        wire::ToJson(call.arguments), call.sender);
        });
    }

    // Shared by all pawns of a test and owned by the fixture, which has to outlive them.
    Transcript& calls_;
};

class NetworkObjectTest : public RoomTest {
protected:
    NetworkObjectTest() {
        engine::RegisterTemplate({"Pawn", [this](Ref<engine::Object> object) { object->Add<Pawn>(calls); }});
    }

    /// Those of all clients, since they share the scene.
    static engine::Refs<NetworkView> Views() { return engine::Scene::FindAll<NetworkView>(); }

    Transcript calls;
};

TEST_F(NetworkObjectTest, IsReplayedToALateJoinerAndCarriesCallsWithTheirSender) {
    Member& ann = Seated("ann");
    const Ref<NetworkView> original = ann.Instantiate("Pawn", {1, 2, 3})->Get<NetworkView>();
    Seated("bob");
    ASSERT_EQ(Views().size(), 2u);
    // Relies on the views being listed with the original first.
    const Ref<NetworkView> copy = Views()[1];
    EXPECT_EQ(copy->GetObject().Position(), engine::Vec3(1, 2, 3));

    original->Call("Move", Receivers::Others, {4});
    // Nothing is exposed under this name, so the call must leave no line behind.
    original->Call("Unknown", Receivers::Others);
    Step();
    EXPECT_THAT(calls.Take(), ElementsAre("copy of 1: [4] from 1"));

    // Receivers::All includes the caller, yet even its own call isn't delivered inside Call, hence
    // the empty transcript before the step. Either side may then be served first.
    copy->Call("Move", Receivers::All, {5});
    EXPECT_THAT(calls.Take(), IsEmpty());
    Step();
    EXPECT_THAT(calls.Take(), UnorderedElementsAre("original of 1: [5] from 2", "copy of 1: [5] from 2"));
}

TEST_F(NetworkObjectTest, GoesEverywhereOnlyByItsOwnersWillOrWithItsOwner) {
    Member& ann = Seated("ann");
    Member& bob = Seated("bob");
    const Ref<NetworkView> first = ann.Instantiate("Pawn")->Get<NetworkView>();
    // Follows the creation with no step between, so the copy has to exist by the time the call
    // reaches bob.
    first->Call("Move", Receivers::Others);
    Step();
    EXPECT_THAT(calls.Take(), ElementsAre("copy of 1: [] from 1"));
    // Asked for by a client that isn't the owner, this removes bob's copy and leaves ann's
    // original standing.
    Views()[1]->DestroyOverNetwork();
    Step();
    EXPECT_THAT(Views(), ElementsAre(first));

    const Ref<NetworkView> second = ann.Instantiate("Pawn")->Get<NetworkView>();
    Step();
    first->DestroyOverNetwork();
    second->DestroyOverNetwork();
    // Joining steps the frames that carry out both removals, and also shows that destroyed objects
    // aren't replayed to a newcomer.
    Seated("cat");
    EXPECT_THAT(Views(), IsEmpty());

    bob.Instantiate("Pawn");
    Step();
    // Bob's original and the copies held by ann and cat.
    EXPECT_EQ(Views().size(), 3u);
    // Losing the owner's connection removes the object everywhere, and dan, who joins afterwards,
    // gets no replay of it.
    services.CutConnection(services::Service::Rooms, "bob");
    Seated("dan");
    EXPECT_THAT(Views(), IsEmpty());
}

}  // namespace

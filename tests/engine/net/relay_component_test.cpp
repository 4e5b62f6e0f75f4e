/*
 * Checks the relay component's handling of connecting, leaving and passing on the master role,
 * against the local services and with ordinary members as witnesses. Relay notes both the
 * component's own ready signal and the events of the client beneath it, so a test can see which of
 * them get through and in what order.
 */
#include "engine/net/relay_component.h"

#include "engine/core/object.h"
#include "tests/engine/net/room_fixture.h"

namespace {

using testing::ElementsAre;

class Relay : public engine::RelayComponent, public Transcript {
public:
    explicit Relay(engine::RoomSettings settings) : settings_(std::move(settings)) {
        ReadyForMatchmaking.Listen([this] { Note("ready"); });
        Client().LeftRoom.Listen([this] { Note("left"); });
        Client().EventReceived.Listen([this](auto&) { Note("event"); });
        Client().Disconnected.Listen([this](auto cause) { Note("disconnected {}", NameOf(cause)); });
    }

private:
    engine::RoomSettings ConnectionSettings() const override { return settings_; }

    engine::RoomSettings settings_;
};

class RelayTest : public RoomTest {
protected:
    // The relay opens the room and so becomes actor 1, and members seated later count from 2. Its
    // transcript is emptied, so tests see just what follows.
    void EnterTable() {
        relay->Connect();
        Step();
        relay->JoinOrCreateRoom("table", 4, 180, 60, {}, true);
        Step();
        relay->Take();
    }

    engine::Ref<Relay> relay = engine::Object::Create("Relay")->Add<Relay>(Settings("relay"));
};

TEST_F(RelayTest, ConnectAsksOnceAndAnswersAtOnceWhenConnected) {
    relay->Connect();
    relay->Connect();
    Step();
    EXPECT_THAT(relay->Take(), ElementsAre("ready"));
    // Already connected, so "ready" comes from inside the call, with no step needed. The journal
    // still shows one connect for all three calls.
    relay->Connect();
    EXPECT_THAT(relay->Take(), ElementsAre("ready"));
    EXPECT_EQ(services.GetJournal().Entries(services::Service::Rooms, "connect").size(), 1u);

    relay->LeaveRoomAndDisconnect();
    Step();
    EXPECT_THAT(relay->Take(), ElementsAre("disconnected ByClient"));
}

TEST_F(RelayTest, LeavingHearsNoMoreOfTheRoomAndAConnectMeanwhileIsNotLost) {
    EnterTable();
    Member& ann = Seated("ann");
    ann.RaiseEvent(10);
    ann.Flush();
    // Lets the services pass on ann's event without time or an engine frame going by. The event is
    // then on its way to the relay but unheard when it leaves, and no "event" line may appear.
    services.Advance(0);
    relay->LeaveRoomAndDisconnect();
    relay->LeaveRoomAndDisconnect();
    // Asked for while the leave is still under way, this is held back and met after the
    // disconnect, so "ready" comes last. The doubled leave adds no lines.
    relay->Connect();
    Step(5);
    EXPECT_THAT(relay->Take(), ElementsAre("left", "disconnected ByClient", "ready"));

    // The relay's seat is kept for 60 seconds: at 59 it is merely inactive, and two seconds later
    // it is gone.
    Wait(59);
    EXPECT_THAT(ann.Take(), ElementsAre("event 10 from 2", "master 2", "1 inactive"));
    Wait(2);
    EXPECT_THAT(ann.Take(), ElementsAre("1 gone"));
}

TEST_F(RelayTest, TheMasterHandsOverToTheNextActivePlayer) {
    EnterTable();
    Seated("ann").LeaveRoom();
    Member& bob = Seated("bob");
    // Ann, actor 2, has left but keeps her seat, so she is in the room without being active.
    EXPECT_EQ(relay->GetActiveRealPlayersActorNumbers(), (wire::IntArray{1, 3}));
    // The role goes from 1 to 3, skipping the inactive 2, and the next call wraps round from 3 to
    // 1. The last call names the player who already has it, so bob hears nothing more.
    relay->SwitchMasterClient();
    Step();
    relay->SwitchMasterClient();
    Step();
    relay->SwitchMasterClient(1);
    Step();
    EXPECT_THAT(bob.Take(), ElementsAre("master 3", "master 1"));
}

}  // namespace

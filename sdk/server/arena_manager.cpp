/*
 * Keeps the connection to the game server alive for the session. StartConnection makes a new
 * client, wires its events to this component and connects; a successful result starts the
 * keep-alive routine and logs in. A lost connection is only reported, and Reconnect runs the
 * countdown that tries again. The client pointer may be empty at times, before the first attempt
 * and after the session is given up, and connectionRetries holds the budget that the attempts
 * share.
 */
#include "sdk/server/arena_manager.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/net/arena_client.h"
#include "sdk/session/kuv_manager.h"

namespace KUVSDK {
namespace {

constexpr float kRetrySeconds = 1;

}  // namespace

ArenaManager::ArenaManager() = default;
ArenaManager::~ArenaManager() = default;

// A second ArenaManager destroys its own object and leaves the first as the instance. The
// configuration copied here may be replaced later, since Connect takes it from the manager again.
void ArenaManager::OnCreate() {
    if (instance) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    if (KUVManager::Instance) gameConfig = KUVManager::Instance->gameConfig;
}

void ArenaManager::OnFrame() {
    if (client_) client_->ProcessEvents();
    const bool isDeveloper = KUVManager::Instance && KUVManager::Instance->sdkSetting.Debug;
    // This leaves ManualDisconnect as it is, so the key does not forbid a reconnection. DisConnect
    // tests the client again, because a handler may have emptied the pointer, as EndForNoMatch
    // does.
    if (isDeveloper && engine::Input::KeyPressed(engine::Key::D)) DisConnect();
}

void ArenaManager::Connect() {
    gameConfig = KUVManager::Instance->gameConfig;
    StartConnection();
}

void ArenaManager::StartConnection() {
    // The client that is replaced closes its socket, and may be destroyed from inside one of its handlers.
    client_ = std::make_unique<engine::ArenaClient>();
    // The handlers are attached before Connect, so no event of the new client goes unheard.
    ListenTo(*client_);
    Log(fmt::format("KUV: ARN2X Start connection :{} :{} :{}", gameConfig.Host, Port, gameConfig.Zone));
    // This tests whether a budget is set, not whether it is above zero. A budget that has run down
    // to 0 stays there until a connection succeeds.
    if (!connectionRetries) connectionRetries = gameConfig.ConnectionRetryTimeout;
    client_->Connect({gameConfig.Host, Port, gameConfig.Zone});
}

void ArenaManager::ListenTo(engine::ArenaClient& client) {
    const auto logAfter = [this](std::string prefix) {
        return [this, prefix = std::move(prefix)](const std::string& text) { Log(prefix + text); };
    };
    client.LogInfo.Listen(*this, &ArenaManager::Log);
    client.LogError.Listen(*this, &ArenaManager::Log);

    client.ConnectionResult.Listen(*this, &ArenaManager::OnConnectionResult);
    client.ConnectionLost.Listen(*this, &ArenaManager::OnConnectionLost);
    client.Reply.Listen(*this, &ArenaManager::OnReply);
    client.LoggedIn.Listen(*this, [this](const std::string&) { OnLoginSuccess.Raise(); });
    client.LoginError.Listen(*this, [this](const std::string& message) {
        Log("KUV: ARN2X login error = " + message);
        OnLoginFailed.Raise();
    });
    client.RoomJoined.Listen(*this, [this](const std::string& room) {
        Log("KUV: ARN2X joined room = " + room);
        // Each call does nothing when no score is stored, so an ordinary first join sends neither.
        SendBotScore();
        SendFinalScore();
    });

    client.RoomJoinError.Listen(*this, [this](const std::string& message) {
        Log("KUV: ARNX2 join room error = " + message);
        OnRejoinRefused.Raise();
    });
    client.RoomAdded.Listen(*this, logAfter("KUV: ARN2X, A new Room was added: "));
    client.RoomCreationError.Listen(
        *this, logAfter("KUV: ARN2X, An error occurred while attempting to create the Room: "));
    // A user's name on a real server is that player's token.
    client.UserEnteredRoom.Listen(*this, [this](const std::string&, const std::string& room) {
        Log("KUV: User entered room = *** = " + room);
    });
    client.ConnectionRetry.Listen(*this, [this] { Log("KUV ARN2X retrying connection"); });
    client.ConnectionResumed.Listen(*this, [this] { Log("KUV ARN2X connection resumed"); });
    client.ObjectMessage.Listen(*this, [this](const wire::Table& message) {
        Log("KUV: ARN2X Object Message received = " + wire::FindOr<std::string>(message, "ID"));
    });
    client.UdpInitialised.Listen(
        *this, [this](bool success) { Log(success ? "UDP init sucessful!" : "UDP init failed!"); });
}

void ArenaManager::OnConnectionResult(bool success) {
    if (!success) {
        OnConnectionStatusChange.Raise(kDisconnected);
        Log("KUV: ARN2X Connection failed: is the server running at all?");
        return;
    }
    Log("KUV: ARN2X API version: " + engine::ArenaClient::Version());
    Log("KUV: ARN2X Connection mode is: " + engine::ArenaClient::ConnectionMode());
    // Stopped here rather than at its next check, when it would take a second off the restored budget.
    countdown_.Stop();
    connectionRetries = gameConfig.ConnectionRetryTimeout;
    OnConnectionStatusChange.Raise(kConnected);
    // The old loop is stopped first, so that a reconnection does not leave two of them sending.
    keepAlive_.Stop();
    keepAlive_ = Run(KeepAlive());
    LoginRequest();
}

void ArenaManager::OnConnectionLost(const std::string& reason) {
    // The text is put together before the handlers are removed, because `reason` is only a
    // reference to the caller's string.
    const std::string line = "KUV: ARN2X Connection was lost; reason is: " + reason;
    engine::Log::Error("connection lost");
    client_->RemoveAllHandlers();
    engine::Log::Error("{}", line);
    OnConnectionStatusChange.Raise(kDisconnected);
    Log(line);
}

engine::Routine ArenaManager::KeepAlive() {
    while (IsConnected()) {
        // In real time, so that a game that freezes its own clock is not dropped by the server.
        co_await engine::RealSeconds(gameConfig.MaxPongDelay);
        if (IsConnected()) client_->SendToZone(CMDPongRequest);
        // Waiting a frame as well keeps the loop from spinning if the configured delay is zero.
        co_await engine::NextFrame();
    }
}

void ArenaManager::Reconnect() {
    if (!countdown_.IsRunning()) countdown_ = Run(CountDownRetries());
}

engine::Routine ArenaManager::CountDownRetries() {
    // The reference points into the member, so the budget outlives this routine: a countdown cut
    // short at 2 goes on from 2 unless a connection has restored it. With a budget of 3, attempts
    // are made at 3, 2 and 1, and then 0 is raised.
    int& secondsLeft =
        connectionRetries.emplace(connectionRetries.value_or(gameConfig.ConnectionRetryTimeout));
    Log(fmt::format("KUV: ARN2X connection retry timeout in {}", secondsLeft));
    for (; secondsLeft > 0; --secondsLeft) {
        if (IsConnected() || ManualDisconnect) co_return;
        // Each pass replaces the previous client, so an attempt has about one second to succeed.
        StartConnection();
        OnConnectionRetries.Raise(secondsLeft);
        co_await engine::RealSeconds(kRetrySeconds);
    }
    if (ManualDisconnect) co_return;
    // The last attempt is given up too, or it could revive a session that the player has been told is over.
    client_.reset();
    OnConnectionRetries.Raise(0);
    Log("KUV: ARN2X Connection timeout");
}

void ArenaManager::SwitchConnection() {
    DisConnect();
    StartConnection();
}

void ArenaManager::DisConnect() {
    if (client_) client_->Disconnect();
}

bool ArenaManager::IsConnected() const {
    return client_ && client_->IsConnected();
}

// Called from a reply handler, so there is a client to leave the room with. ManualDisconnect is
// set before the connection is dropped, so that a countdown ends instead of connecting again.
// After DestroyComponent only the manager is used, and no member of this component.
void ArenaManager::EndForNoMatch() {
    client_->LeaveRoom();
    ManualDisconnect = true;
    IsNoMatchFound = true;
    DisConnect();
    KUVManager::Instance->ShowQuitPopup("No Match Found....", "No Match Availale", "Quit");
    client_.reset();
    DestroyComponent();
    constexpr float kQuitDelaySeconds = 0.5f;
    KUVManager::Instance->Quit(kQuitDelaySeconds);
}

}  // namespace KUVSDK

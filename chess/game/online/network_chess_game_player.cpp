/*
 * Carries one player's part of an online game between the clients. The copy owned by the local
 * player sends readiness, moves and clock times through its network view, and the receivers check
 * sender and values before they pass anything to the manager. To start, the own copy reports
 * ready, the copies of it on both clients note that, and the master client calls the start once
 * two players are ready. After that, the manager's ChessPieceMoved event drives the sending of
 * moves.
 */
#include "chess/game/online/network_chess_game_player.h"

#include <algorithm>

#include "chess/app/net/relay_manager.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/reduzur_events.h"
#include "engine/core/scene.h"
#include "wire/custom_type.h"

namespace ChessEngine::Game {
namespace {

using namespace ReDuzur;
using engine::Receivers;
using engine::RemoteCall;
using Networking::Relay;
using Networking::RelayManager;
using WireSquare = wire::CustomType<TileIndex>;

constexpr wire::Byte kTileIndexTypeCode = 84;
constexpr int kPlayersInGame = 2;

}  // namespace

void NetworkChessGamePlayer::OnCreate() {
    using Self = NetworkChessGamePlayer;
    // The search includes switched-off objects, since the manager may not be enabled yet when a
    // player object appears.
    GameManager = engine::Scene::Find<NetworkChessGameManager>(engine::Among::All);
    view_ = GetObject().Get<engine::NetworkView>();
    const auto expose = [this](std::string name, void (Self::*receiver)(const RemoteCall&)) {
        view_->Expose(std::move(name), *this, std::bind_front(receiver, this));
    };
    // These names are the contract between the clients: the text given to Call must match the one
    // exposed here.
    expose("ReceiveReadyRPC", &Self::ReceiveReadyRPC);
    expose("ReceiveGameStartedRPC", &Self::ReceiveGameStartedRPC);
    expose("ReceiveMoveRPC", &Self::ReceiveMoveRPC);
    expose("ReceiveTimerRPC", &Self::ReceiveTimerRPC);
    expose("ReceiveGameOverRPC", &Self::ReceiveGameOverRPC);
    expose("ReceiveTeamRPC", &Self::ReceiveTeamRPC);
    RelayManager::OnPlayerLeftRelayRoom.Listen(*this, &Self::OnPlayerLeftRelayRoom);
}

void NetworkChessGamePlayer::OnEnable() {
    using Self = NetworkChessGamePlayer;
    GameManager->ChessPieceMoved.Listen(*this, &Self::OnChessPieceMoved);
    ReDuzurEvents::OnRemotePlayerTimerResetEvent.Listen(*this, &Self::OnRemotePlayerTimerResetEvent);
    ReDuzurEvents::OnGameEndEvent.Listen(*this, &Self::SendGameOverRPC);
    // Moves carry their squares as this custom type, so both clients have to register it under the
    // same code before a move is exchanged.
    WireSquare::Register(kTileIndexTypeCode, SerializeTileIndex, DeserializeTileIndex);
    (view_->IsMine() ? Session().playerView : Session().opponentView) = view_;
}

void NetworkChessGamePlayer::OnStart() {
    if (!view_->IsMine()) return;
    IsReady = false;
    ReadyStateChanged.Raise(false);
    // Comes after the reset, because the call also returns to this client, where ReceiveReadyRPC
    // sets IsReady to true.
    Ready();
}

void NetworkChessGamePlayer::OnDisable() {
    if (GameManager) GameManager->ChessPieceMoved.Remove(*this);
    ReDuzurEvents::OnRemotePlayerTimerResetEvent.Remove(*this);
    ReDuzurEvents::OnGameEndEvent.Remove(*this);
}

void NetworkChessGamePlayer::OnDestroy() {
    // The own object lasts exactly as long as the stay in the room, however that ends.
    if (view_->IsMine() && !engine::Scene::IsTearingDown()) GameManager->ForgetMatch();
}

bool NetworkChessGamePlayer::OnMessage(std::string_view method, const std::string& /*argument*/) {
    if (method == "OpponentFound") {
        OpponentFound();
    } else if (method == "Ready") {
        Ready();
    } else {
        return false;
    }
    return true;
}

void NetworkChessGamePlayer::Ready() {
    if (view_->IsMine()) view_->Call("ReceiveReadyRPC", Receivers::All);
}

void NetworkChessGamePlayer::OpponentFound() {
    // Both clients apply the same rule, so they arrive at opposite colours without sending each
    // other a message.
    Team = Relay().IsMasterClient() ? ChessColor::White : ChessColor::Black;
    GameManager->team = Team;
    Session().playerColor = Team;
}

void NetworkChessGamePlayer::CheckStartGame() {
    if (!Relay().IsMasterClient()) return;
    Refs<NetworkChessGamePlayer> players = engine::Scene::FindAll<NetworkChessGamePlayer>();
    // An object about to be destroyed can still turn up in the search, and would otherwise count
    // as a second player.
    std::erase_if(players, [](const auto& player) { return player->GetObject().IsDoomed(); });
    // all_of looks only at the players present, so one ready player alone passes it. The count in
    // the next condition, 1 against 2, is what holds the start back.
    const bool areAllReady = std::ranges::all_of(players, [](const auto& player) { return player->IsReady; });
    if (std::ssize(players) >= kPlayersInGame && areAllReady)
        view_->Call("ReceiveGameStartedRPC", Receivers::All);
}

void NetworkChessGamePlayer::OnChessPieceMoved(Ref<VisualChessPiece> /*view*/, const MoveInfo& move) {
    GameData& data = Session();
    // The manager raises this event for the opponent's moves too, and the colour test keeps them
    // from being sent back. While a promotion is being chosen nothing goes out, as its type is not
    // known yet.
    if (!view_->IsMine() || data.isPawnPromotion || move.piece->Color != GameManager->team) return;
    // Reading the type also clears it. A rook left over from this promotion would otherwise go out
    // with the next ordinary move, which the other client would refuse as an unsound promotion.
    const ChessPieceType promoted = std::exchange(data.promotedPieceType, ChessPieceType::None);
    view_->Call("ReceiveMoveRPC", Receivers::Others,
                {WireSquare::Wrap(move.fromTileIndex), WireSquare::Wrap(move.toTileIndex),
                 static_cast<int>(promoted)});
    Log::Info("Move RPC called .{} {} {}", move.fromTileIndex.ToString(), move.toTileIndex.ToString(),
              ToString(promoted));
}

// The colour sent is the local player's own, whatever the event names, because receivers accept
// from an owner only the owner's time. Receivers::All includes this client, so its own clock is
// shown through the same checks.
void NetworkChessGamePlayer::OnRemotePlayerTimerResetEvent(ChessColor /*color*/, float seconds) {
    if (view_->IsMine())
        view_->Call("ReceiveTimerRPC", Receivers::All, {static_cast<int>(GameManager->team), seconds});
}

void NetworkChessGamePlayer::SendGameOverRPC(ChessColor color, GameOverReason reason) {
    if (!view_->IsMine()) return;
    view_->Call("ReceiveGameOverRPC", Receivers::Others, {static_cast<int>(color), static_cast<int>(reason)});
    Log::Info("Send Game Over RPC called");
}

void NetworkChessGamePlayer::OnPlayerLeftRelayRoom(const engine::RoomPlayer& /*player*/) {
    Log::Info("[Network Chess Player] :: Player Left Relay Room");
    const GameData& data = Session();
    // A bot's game also hears of it when the seat of someone who left earlier runs out.
    if (!view_->IsMine() || data.isOfflineGame) return;
    // Once the game is running, a departure ends it as a forfeit in the local player's favour.
    // Before that there is no result to give, so the match is only forgotten, and a later start
    // call counts again.
    if (data.isGameStarted) {
        GameManager->GameOverByDisconnect();
    } else {
        GameManager->ForgetMatch();
    }
}

void NetworkChessGamePlayer::ReceiveReadyRPC(const RemoteCall& call) {
    if (!IsFromOwner(call)) return;
    IsReady = true;
    ReadyStateChanged.Raise(true);
    CheckStartGame();
}

void NetworkChessGamePlayer::ReceiveGameStartedRPC(const RemoteCall& call) {
    // The master calls through whichever object became ready last, so the owner says nothing here.
    const bool isFromMaster = call.sender == Relay().Client().MasterActor();
    // The opponent may have left between the master's call and its arrival, and a match must not
    // open against an empty seat.
    const bool isOpponentPresent = Relay().ActiveRealPlayersCount() >= kPlayersInGame;
    if (isFromMaster && isOpponentPresent) GameManager->Internal_OnNetworkGameStarted();
}

void NetworkChessGamePlayer::ReceiveMoveRPC(const RemoteCall& call) {
    wire::Custom fromValue;
    wire::Custom toValue;
    int promoted = 0;
    // Only the opponent's object may bring in a move, and only when its owner sent it; a call on
    // the own copy is dropped.
    if (view_->IsMine() || !IsFromOwner(call) || !wire::Unpack(call.arguments, fromValue, toValue, promoted))
        return;
    const std::optional<TileIndex> from = WireSquare::Unwrap(fromValue);
    const std::optional<TileIndex> to = WireSquare::Unwrap(toValue);
    // A square that fails to decode leaves its optional empty and ends the move here. The cast
    // accepts any number, and it is the manager's promotion check that refuses an unsuitable one.
    if (from && to) GameManager->PlayRemoteMove(*from, *to, static_cast<ChessPieceType>(promoted));
}

void NetworkChessGamePlayer::ReceiveTimerRPC(const RemoteCall& call) {
    int color = 0;
    float seconds = 0;
    if (!GameManager->GameStarted || !IsFromOwner(call) || !wire::Unpack(call.arguments, color, seconds))
        return;
    // The colour follows from whose object this is, and the one sent must agree with it: on
    // White's client, the opponent's object can report only Black's time.
    const ChessColor senderColor = view_->IsMine() ? GameManager->team : Opposite(GameManager->team);
    // A NaN fails both comparisons, so it is refused along with negative times and those above
    // 300.
    const bool isPossible = seconds >= 0 && seconds <= NetworkChessGameManager::kClockSeconds;
    if (color == static_cast<int>(senderColor) && isPossible) GameManager->ShowClock(senderColor, seconds);
}

void NetworkChessGamePlayer::ReceiveTeamRPC(const RemoteCall& call) {
    wire::Byte color = 0;
    if (!IsFromOwner(call) || !wire::Unpack(call.arguments, color)) return;
    if (color <= static_cast<int>(ChessColor::Black)) Team = static_cast<ChessColor>(color);
}

wire::Bytes NetworkChessGamePlayer::SerializeTileIndex(const TileIndex& index) {
    wire::Bytes bytes;
    wire::ByteWriter writer(bytes);
    // The order x, then y is part of the format, and DeserializeTileIndex reads it back the same
    // way.
    writer.Write(index.x);
    writer.Write(index.y);
    return bytes;
}

std::optional<TileIndex> NetworkChessGamePlayer::DeserializeTileIndex(wire::ByteSpan bytes) {
    // Two 32-bit numbers make exactly 8 bytes; input of 7 or 9 bytes is refused before anything is
    // read.
    if (bytes.size() != 2 * sizeof(std::int32_t)) return std::nullopt;
    wire::ByteReader reader(bytes);
    // Braces fix the order of evaluation from left to right, so x is read before y. Arguments in
    // parentheses would give no such guarantee.
    const TileIndex index{reader.Read<std::int32_t>(), reader.Read<std::int32_t>()};
    return index.IsOnBoard() ? std::optional(index) : std::nullopt;
}

}  // namespace ChessEngine::Game

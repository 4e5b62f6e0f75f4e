#pragma once

#include <optional>

#include "chess/game/online/network_chess_game_manager.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"

namespace ChessEngine::Game {

/// One player's object in a room, with a copy on the other client. It carries the remote calls of a game
/// (docs/protocols/chess.md), and believes none without looking at who sent it.
class NetworkChessGamePlayer : public Component {
public:
    static constexpr const char* kTemplateName = "NetworkChessGamePlayer";

    /// The colour of the client that holds this copy.
    ChessColor Team = ChessColor::White;
    bool IsReady = false;
    Ref<NetworkChessGameManager> GameManager;
    Event<bool> ReadyStateChanged;
    Event<> OpponentFoundEvent;

    void Ready();
    void OpponentFound();
    /// On the master, starts the game once both players are ready.
    void CheckStartGame();
    void OnChessPieceMoved(Ref<VisualChessPiece> view, const MoveInfo& move);
    void OnRemotePlayerTimerResetEvent(ChessColor color, float seconds);
    void SendGameOverRPC(ChessColor color, GameOverReason reason);
    void OnPlayerLeftRelayRoom(const engine::RoomPlayer& player);

    static wire::Bytes SerializeTileIndex(const TileIndex& index);
    /// Nothing unless the bytes are exactly a square of the board.
    static std::optional<TileIndex> DeserializeTileIndex(wire::ByteSpan bytes);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool OnMessage(std::string_view method, const std::string& argument) override;

    bool IsFromOwner(const engine::RemoteCall& call) const { return call.sender == view_->OwnerActor(); }
    void ReceiveReadyRPC(const engine::RemoteCall& call);
    void ReceiveGameStartedRPC(const engine::RemoteCall& call);
    void ReceiveMoveRPC(const engine::RemoteCall& call);
    void ReceiveTimerRPC(const engine::RemoteCall& call);
    /// Each client sees the end on its own board, and takes nobody's word for it.
    void ReceiveGameOverRPC(const engine::RemoteCall&) {}
    void ReceiveTeamRPC(const engine::RemoteCall& call);

    Ref<engine::NetworkView> view_;
};

}  // namespace ChessEngine::Game

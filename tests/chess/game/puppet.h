#pragma once

#include "chess/game/online/network_chess_game_player.h"
#include "engine/net/internal/link.h"
#include "tests/support/test_host.h"
#include "wire/room_protocol.h"

namespace chess_tests {

/// An opponent in the room service who says exactly what a test tells him to, true or not.
class Puppet {
public:
    using Request = wire::rooms::Request;
    using EntryKind = wire::rooms::EntryKind;
    static constexpr const char* kName = "<b>Mallory</b>";

    explicit Puppet(support::TestHost& host)
        : host_(host), link_(host.Services().Address(), wire::rooms::kPort) {
        Send(Request::Hello, wire::rooms::kVersion, "movra.chess", "puppet", "puppet");
    }

    template <class... Fields>
    void Send(Request request, Fields&&... fields) {
        link_.Send(wire::Message(request, std::forward<Fields>(fields)...));
        host_.Step(3);
    }

    /// Takes the second seat of that room, or of any that is open, as Black; `actor` is the number that the
    /// room gives him, higher when others have sat there before.
    void Join(const std::string& room = "", int actor = 2) {
        Send(Request::Enter, static_cast<wire::Byte>(room.empty() ? EntryKind::Random : EntryKind::Join),
             room, wire::Table{});
        SitDown(actor);
    }

    /// Opens a room as its master, as White. By default it is the one that Blitz on the first row looks for.
    void Create(const std::string& room = "1234567",
                wire::Table properties = {{"plyc", 2}, {"pc", 100}, {"pi", 1}, {"rt", 1}}) {
        const wire::rooms::RoomOptions options{.maxPlayers = 2,
                                               .playerTtlMilliseconds = 60'000,
                                               .visible = true,
                                               .properties = std::move(properties),
                                               .lobbyKeys = {"plyc", "pc", "rt", "pi"}};
        Send(Request::Enter, static_cast<wire::Byte>(EntryKind::Create), room, options.ToTable());
        SitDown(1);
    }

    void Leave() { Send(Request::Leave, true); }

    void Raise(wire::Byte code, wire::Value payload = {}) {
        Send(Request::Event, code, std::move(payload), kToAll, wire::IntArray{});
    }

    /// Through his own object, or through the other player's first.
    void Call(const std::string& method, wire::Array arguments = {}, bool isThroughOwn = true) {
        Send(Request::Call, isThroughOwn ? actor_ : 3 - actor_, 1, method, std::move(arguments), kToAll);
    }

    void Move(std::string_view from, std::string_view to, ChessEngine::ChessPieceType promoted = {}) {
        Call("ReceiveMoveRPC", {Square(from), Square(to), static_cast<int>(promoted)});
    }

    static wire::Custom Square(std::string_view name) {
        return {84,
                {static_cast<wire::Byte>(name[0] - 'a'), 0, 0, 0, static_cast<wire::Byte>(name[1] - '1'), 0,
                 0, 0}};
    }

private:
    static constexpr auto kToAll = static_cast<wire::Byte>(wire::rooms::Receivers::All);

    void SitDown(int actor) {
        actor_ = actor;
        Send(Request::SetProperties, actor, wire::Table{{"name", kName}, {"aid", 7}});
        Send(Request::Instantiate, 1, ChessEngine::Game::NetworkChessGamePlayer::kTemplateName,
             wire::Array{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f});
        Call("ReceiveReadyRPC");
    }

    support::TestHost& host_;
    engine::Link link_;
    int actor_ = 0;
};

}  // namespace chess_tests

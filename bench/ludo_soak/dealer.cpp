/*
 * Speaks the room protocol over a raw socket in a player's name: it greets, rejoins the room,
 * reads the turn order from the room's properties, and writes four new pawn positions for each
 * actor in it.
 */
#include "bench/ludo_soak/dealer.h"

#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/rules/positions.h"
#include "ludo/net/relay_manager.h"
#include "tests/support/raw_socket.h"

namespace soak {

void DealEndgame(const std::string& address, const std::string& identity, const std::string& room,
                 engine::RandomSource& chance) {
    using namespace qo::ludo::gameplay;
    using namespace wire::rooms;
    using wire::Message;

    support::RawSocket socket = support::RawSocket::ConnectedTo(address, kPort);
    socket.Send(Message(Request::Hello, kVersion, qo::ludo::networking::RelayManager::kApplicationId,
                        identity, "dealer"));
    socket.Send(Message(Request::Enter, static_cast<Byte>(EntryKind::Rejoin), room, wire::Table{}));
    const Room entered = Room::FromTable(socket.Receive(Notice::Entered).value().Get<wire::Table>(1));

    wire::Table board;
    for (const int actor : wire::Require<wire::IntArray>(entered.properties, GlobalConstants::TurnOrderStr)) {
        // The last two pawns are home in each deal, and this one joins them about three times in
        // ten.
        const int second = chance.Chance(0.7f) ? chance.Range(35, kHomeIndex) : kHomeIndex;
        board[GlobalConstants::KeyFor(GlobalConstants::PawnPostionStr, actor)] =
            wire::IntArray{chance.Range(20, kLastTrackIndex), second, kHomeIndex, kHomeIndex};
    }
    socket.Send(Message(Request::SetProperties, kWholeRoom, board));
    socket.Send(Message(Request::Leave, /*keepSeat=*/true));
    // The service answers the leave after the board that was sent before it, so the board is in
    // place on return.
    socket.Receive(Notice::Left);
}

}  // namespace soak

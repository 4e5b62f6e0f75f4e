/*
 * Routes remote calls between an object and its copies in a room. An outgoing call is addressed by
 * the object's owner and serial and sent through the room client; an incoming one is looked up by
 * name among the exposed methods and handed to its handler.
 */
#include "engine/net/network_view.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/net/room_client.h"

namespace engine {

using wire::Message;
using wire::rooms::Request;

NetworkView::NetworkView(Ref<RoomClient> client, int owner, int serial, bool mine)
    : client_(client), owner_(owner), serial_(serial), mine_(mine) {}

void NetworkView::Expose(std::string method, const Tracked& receiver, Handler handler) {
    // Exposing a name again replaces both its receiver and its handler.
    methods_[std::move(method)] = {receiver, std::move(handler)};
}

bool NetworkView::Call(const std::string& method, wire::rooms::Receivers receivers, wire::Array arguments) {
    const auto group = static_cast<wire::Byte>(receivers);
    return client_ &&
           client_->SendToRoom(Message(Request::Call, owner_, serial_, method, std::move(arguments), group));
}

void NetworkView::DestroyOverNetwork() {
    if (client_) {
        // The room hears of it for an own object only; a copy of someone else's goes away here
        // alone.
        if (mine_) client_->SendToRoom(Message(Request::Destroy, serial_));
        client_->DestroyObject({owner_, serial_});
    }
    GetObject().Destroy();
}

void NetworkView::Receive(const std::string& method, const RemoteCall& call) const {
    const auto found = methods_.find(method);
    // The name comes from another client, so an unknown one is expected. A receiver that has since
    // been destroyed counts as unknown too.
    if (found == methods_.end() || !found->second.receiver) {
        return Log::Warning("Actor {} called a method that {} does not have", call.sender,
                            GetObject().Name());
    }
    // A copy, because the handler may expose the method anew.
    const Handler handler = found->second.handler;
    Log::Guard([&] { handler(call); });
}

}  // namespace engine

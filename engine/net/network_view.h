#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "wire/room_protocol.h"

namespace engine {

class RoomClient;

/// A remote call as it arrives.
struct RemoteCall {
    /// The actor who made it, who need not own the object. Check it before trusting the call.
    int sender = 0;
    /// Whatever the sender chose; read them with wire::Unpack.
    wire::Array arguments;
};

/// Ties an object to its copies on the room's other clients. The room client adds it before the object's
/// template is built, so the other components find it from their create step on.
class NetworkView : public Component {
public:
    using Handler = std::function<void(const RemoteCall&)>;

    NetworkView(Ref<RoomClient> client, int owner, int serial, bool mine);

    int OwnerActor() const { return owner_; }
    bool IsMine() const { return mine_; }

    /// Names a method that calls can reach, for as long as `receiver` lives. Do it in the create step: a call
    /// may arrive before the start step.
    void Expose(std::string method, const Tracked& receiver, Handler handler);
    /// Calls a method on the copies of this object: of all clients, this one included, or of the others.
    /// Any member may call through any object. False outside the object's room.
    bool Call(const std::string& method, wire::rooms::Receivers receivers, wire::Array arguments = {});
    /// Destroys the object: on every client if it is this client's own, and otherwise only here.
    void DestroyOverNetwork();

private:
    friend class RoomClient;

    struct Method {
        Ref<const Tracked> receiver;
        Handler handler;
    };

    void Receive(const std::string& method, const RemoteCall& call) const;

    Ref<RoomClient> client_;
    int owner_;
    int serial_;
    bool mine_;
    std::map<std::string, Method> methods_;
};

}  // namespace engine

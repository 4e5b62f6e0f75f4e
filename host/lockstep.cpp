/*
 * Exchanges single bytes over a connected socket; MSG_NOSIGNAL makes a peer that has gone a false
 * result instead of a SIGPIPE.
 */
#include "host/lockstep.h"

#include <sys/socket.h>

namespace host::lockstep {

bool Send(int descriptor) {
    const char byte = 0;
    return send(descriptor, &byte, 1, MSG_NOSIGNAL) == 1;
}

bool Receive(int descriptor) {
    char byte = 0;
    return recv(descriptor, &byte, 1, 0) == 1;
}

}  // namespace host::lockstep

#pragma once

namespace ludo {

/// Makes Ludo's scenes loadable, and has the host bridge hand their configuration to the Ludo session.
void Register();

}  // namespace ludo

#pragma once

namespace chess {

/// Makes the chess scenes known, and has the host bridge hand its configuration to the chess session.
void Register();

}  // namespace chess

#pragma once

namespace ReDuzur {

/// The one scene of the chess app: both boards, every screen, and the session with its services.
void BuildChessScene();

}  // namespace ReDuzur

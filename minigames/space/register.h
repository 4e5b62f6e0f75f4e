#pragma once

namespace space {

/// Makes the space shooter's scene and bot known.
void Register();

}  // namespace space

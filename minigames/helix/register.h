#pragma once

namespace helix {

/// Makes the helix tower's scene and bot known.
void Register();

}  // namespace helix

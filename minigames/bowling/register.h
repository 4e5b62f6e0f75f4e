#pragma once

namespace bowling {

/// Makes bowling's scene and its bot known.
void Register();

}  // namespace bowling

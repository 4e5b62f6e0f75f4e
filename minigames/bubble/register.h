#pragma once

namespace bubble {

/// Makes the bubble shooter's scene and bot known.
void Register();

}  // namespace bubble

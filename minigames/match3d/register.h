#pragma once

namespace match3d {

/// Makes the pair matching game's scene and bot known.
void Register();

}  // namespace match3d

#pragma once

namespace colorsroad {

/// Makes the colour road's scene and bot known.
void Register();

}  // namespace colorsroad

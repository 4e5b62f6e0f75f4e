#pragma once

namespace knife {

/// Makes knife throw's scenes known.
void Register();

}  // namespace knife

#pragma once

namespace soccer {

/// Makes free-kick soccer's scenes known.
void Register();

}  // namespace soccer

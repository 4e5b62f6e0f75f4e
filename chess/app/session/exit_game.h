#pragma once

#include <string_view>

namespace ReDuzur {

/// Hands control back to the host, once a payout or report that is on its way has had its chance to arrive.
void QuitToHost(std::string_view logLine = "shouldExit");

}  // namespace ReDuzur

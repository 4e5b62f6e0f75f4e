#pragma once

/// With --lockstep, the host writes one byte to this socket before each frame and waits for one back.
/// Several players' processes and their services can so share one stepped clock.
namespace host::lockstep {

inline constexpr int kDescriptor = 3;

/// False once the other side has gone.
bool Send(int descriptor);
bool Receive(int descriptor);

}  // namespace host::lockstep

/*
 * Moves a lens part of the way to its mount each frame, or all the way after a cut.
 */
#include "minigames/bowling/steady_lens.h"

#include <cmath>

#include "engine/core/time.h"

namespace bowling {

void SteadyLens::OnLateFrame() {
    // The exponential keeps the pace independent of the frame rate: with a lag of 0.1, a frame of
    // 0.02 seconds closes about 18% of the gap.
    const float share = std::exchange(cuts_, false) ? 1 : 1 - std::exp(-engine::Time::Delta() / lagSeconds);
    engine::Object& lens = GetObject();
    lens.SetPosition(engine::Lerp(lens.Position(), mount->Position(), share));
    lens.SetRotation(engine::Slerp(lens.Rotation(), mount->Rotation(), share));
}

}  // namespace bowling

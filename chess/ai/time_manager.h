#pragma once

#include "engine/core/time.h"

namespace ChessEngine::TimeSystem {

/// Reads the real seconds since its own creation, on a clock that is never set back.
class TimeManager {
public:
    float ElapsedTime() const { return static_cast<float>(engine::Time::Real() - m_StartTime); }

private:
    double m_StartTime = engine::Time::Real();
};

}  // namespace ChessEngine::TimeSystem

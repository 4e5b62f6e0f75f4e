#pragma once

#include <optional>

#include "chess/game/names.h"
#include "engine/core/time.h"

namespace ChessEngine::Game {

/// Raises its event once, some time after it was last asked to.
class InvokeEventAfterDelay : public Component {
public:
    Event<> Triggered;

    void DelayedInvoke(float seconds) { m_InvokeTime = engine::Time::Now() + seconds; }
    void CancelDelayedInvoke() { m_InvokeTime.reset(); }

private:
    void OnFrame() override {
        if (!m_InvokeTime || engine::Time::Now() <= *m_InvokeTime) return;
        m_InvokeTime.reset();
        Triggered.Raise();
    }

    std::optional<double> m_InvokeTime;
};

}  // namespace ChessEngine::Game

#pragma once

#include "engine/input/input.h"
#include "tests/support/bare_engine.h"

namespace support {

/// A bare engine with keys to press and a screen to touch.
class Hands : public BareEngine {
public:
    void SetKey(engine::Key key, bool down) {
        input.ReportKey(key, down);
        Step();
    }
    void Press(engine::Key key) {
        SetKey(key, /*down=*/true);
        SetKey(key, /*down=*/false);
    }
    void Touch(engine::TouchPhase phase, engine::Vec2 position) {
        input.ReportTouch(0, phase, position);
        Step();
    }

    engine::InputSystem input;
};

}  // namespace support

#pragma once

#include "engine/core/ref.h"
#include "engine/input/key.h"

namespace VTools::Adapters {

/// Hears of the keys for which it is registered with an InputManager.
class IInputObserver {
public:
    virtual void Notify(engine::Key keyCode) = 0;

protected:
    ~IInputObserver() = default;
};

}  // namespace VTools::Adapters

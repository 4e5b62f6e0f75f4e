#pragma once

#include "engine/core/component.h"

namespace engine {

/// Marks something in an overlay that can hide the whole screen, so that nothing beneath it is drawn in vain.
class Curtain : public Component {
public:
    /// Whether it is opaque and covers the screen now.
    virtual bool IsClosed() const = 0;
};

}  // namespace engine

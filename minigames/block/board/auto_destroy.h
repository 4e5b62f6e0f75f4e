#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace BlockBuilder {

/// Removes an effect's object once it has played.
class AutoDestroy : public engine::Component {
    static constexpr double kLifeSeconds = 2;

    void OnCreate() override { GetObject().DestroyAfter(kLifeSeconds); }
};

}  // namespace BlockBuilder

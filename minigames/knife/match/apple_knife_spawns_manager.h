#pragma once

#include "engine/core/object.h"

namespace KunaiThrow {

/// Holds a log's loose apples and knives for a scene to refer to. It does nothing by itself.
struct AppleKnifeSpawnsManager : engine::Component {
    engine::Refs<engine::Object> apples;
    engine::Refs<engine::Object> knifes;
    int appleRange = 0;
    int knifeRange = 0;
    int randomValue = 0;
};

}  // namespace KunaiThrow

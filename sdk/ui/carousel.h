#pragma once

#include "engine/core/object.h"

namespace KUVSDK {

/// One marker of a row of them, lit or not.
class Carousel : public engine::Component {
public:
    engine::Ref<engine::Object> active;

    void SetActive(bool flag) { active->SetActive(flag); }
};

}  // namespace KUVSDK

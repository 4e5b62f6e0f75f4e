#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Keeps a shadow where an object is.
class ShadowControl : public engine::Component {
public:
    Ref<Object> mainObject;
    Ref<Object> shadow;

private:
    void OnFixedStep() override {
        if (shadow) shadow->SetPosition(mainObject->Position());
    }
};

}  // namespace SoccerStrike

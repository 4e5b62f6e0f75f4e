#pragma once

#include "engine/core/object.h"

namespace HelixJump {

/// Shows each change of the score beside the ball. Totals and the clock are the match's to show.
class UIManager : public engine::Component {
public:
    static inline engine::Ref<UIManager> instance;

    engine::Ref<engine::Object> ball;

    void UpdatePlayerScore(int deltaScore) const;

private:
    void OnCreate() override {
        if (instance) return DestroyComponent();
        instance = this;
    }
};

}  // namespace HelixJump

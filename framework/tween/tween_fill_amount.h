#pragma once

#include "engine/ui/image.h"
#include "framework/tween/tweener.h"

namespace VTools::Tween {

/// Drives how much of its object's image is shown.
class TweenFillAmount : public Tweener {
public:
    float from = 1;
    float to = 1;

    float value() const {
        const auto image = GetObject().Get<engine::Image>();
        return image ? image->fillAmount : 1;
    }
    void SetValue(float amount) {
        if (const auto image = GetObject().Get<engine::Image>()) image->fillAmount = amount;
    }

private:
    void OnUpdate(float factor, bool /*isFinished*/) override { SetValue(engine::Lerp(from, to, factor)); }
};

}  // namespace VTools::Tween

#pragma once

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace SpaceShooter {

/// Returns a pooled object to its pool some time after each activation.
class DisableAfter : public engine::Component {
public:
    float timeToDisable = 4;

protected:
    void OnEnable() override { timer = 0; }

private:
    void OnFrame() override {
        timer += engine::Time::Delta();
        if (timer >= timeToDisable) GetObject().SetActive(false);
    }

    float timer = 0;
};

}  // namespace SpaceShooter

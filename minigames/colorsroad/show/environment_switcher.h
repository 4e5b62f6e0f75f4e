#pragma once

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace ColorsRoad {

/// Shows one of its environments at a time.
class EnvironmentSwitcher : public engine::Component {
public:
    engine::Refs<engine::Object> environments;
    size_t currentIndex = 0;

    void ShowNext() {
        environments.at(currentIndex)->SetActive(false);
        currentIndex = (currentIndex + 1) % environments.size();
        environments[currentIndex]->SetActive(true);
    }
};

/// Puts an environment's sky behind the world whenever its object is activated.
class Sky : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Sprite picture;

private:
    void OnEnable() override { camera->backdrop = picture; }
};

}  // namespace ColorsRoad

#pragma once

#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "minigames/knife/support/claim_instance.h"

namespace KunaiThrow {

/// Shows the knives of a stage, those that have been thrown dimmed.
class KnifeCounter : public engine::Component {
public:
    static inline engine::Ref<KnifeCounter> intance;

    /// Builds an object with an image.
    engine::Template knifeIcon;
    engine::Sprite activateImage;
    engine::Sprite deactivateImage;
    engine::Refs<engine::Image> iconList;

    void setUpCounter(int totalKnife);
    void setHitedKnife(int val);

private:
    void OnCreate() override { ClaimInstance(intance, *this); }
};

}  // namespace KunaiThrow

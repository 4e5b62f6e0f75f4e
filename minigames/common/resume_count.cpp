/*
 * Builds the panel and number that CountOnPanel later drives, taking the sizes from the start
 * count so that the two stay alike.
 */
#include "minigames/common/resume_count.h"

#include "framework/look/look.h"
#include "minigames/common/start_count.h"
#include "sdk/host/current_config.h"

namespace minigames {

ResumeCount AddResumeCount(engine::Ref<engine::Object> parent) {
    const auto panel = look::Area(parent, "ResumeCount", kStartCountSize).Hidden();
    look::Pill(panel, KUVSDK::Wording{"Get ready", "استعد"}.Chosen(), {400, 96}, look::kSky)
        .TextSize(54)
        .At(look::anchor::kTop, {0, 40});
    // Starts empty, since CountOnPanel writes the first number as soon as it shows the panel.
    const auto number = look::Number(panel, "", kStartCountTextSize)
                            .Named("ResumeNumber")
                            .Sized(kStartCountSize.x, kStartCountSize.y)
                            .Tinted(look::kGold);
    return {panel, number};
}

}  // namespace minigames

/*
 * Runs the count as a routine that shows the panel, writes one word a second and hides the panel
 * at the end.
 */
#include "minigames/common/panel_count.h"

#include "framework/look/motion.h"
#include "minigames/common/match.h"
#include "sdk/host/current_config.h"

namespace minigames {

engine::Routine CountOnPanel(engine::Ref<engine::Object> panel, engine::Ref<engine::Label> text,
                             LastWord lastWord) {
    panel->SetActive(true);
    // Go adds a fourth word, so the count lasts four seconds instead of three.
    for (int count = 3; count >= (lastWord == LastWord::Go ? 0 : 1); --count) {
        text->SetText(count > 0 ? std::to_string(count) : KUVSDK::Wording{"Go", "انطلق"}.Chosen());
        look::PopIn(text->GetObject());
        if (panel->IsActive()) PlaySound(count > 0 ? "look/tick" : "look/go");
        co_await engine::Seconds(1);
    }
    panel->SetActive(false);
}

}  // namespace minigames

#include "minigames/knife/match/counter.h"

#include "framework/look/motion.h"
#include "minigames/common/match.h"
#include "sdk/host/current_config.h"

namespace KunaiThrow {
namespace {

enum class LastWord { One, Go };

engine::Routine CountOn(engine::Ref<engine::Object> panel, engine::Ref<engine::Label> text,
                        LastWord lastWord) {
    panel->SetActive(true);
    for (int count = 3; count >= (lastWord == LastWord::Go ? 0 : 1); --count) {
        text->SetText(count > 0 ? std::to_string(count) : KUVSDK::Wording{"Go", "انطلق"}.Chosen());
        look::PopIn(text->GetObject());
        if (panel->IsActive()) minigames::PlaySound(count > 0 ? "look/tick" : "look/go");
        co_await engine::Seconds(1);
    }
    panel->SetActive(false);
}

}  // namespace

void Counter::OnCreate() {
    instance = this;
    wrongHitPanel->SetActive(false);
}

void Counter::Initialize() {
    bounceCount_.Stop();
    bounceCount_ = Run(GameCounter());
}

engine::Routine Counter::GameCounter() {
    return CountOn(wrongHitPanel, timerDisplayText, LastWord::Go);
}

void Counter::CountToResume(engine::Ref<engine::Object> panel, engine::Ref<engine::Label> text) {
    resumeCount_.Stop();
    resumeCount_ = Run(CountOn(panel, text, LastWord::One));
}

}  // namespace KunaiThrow

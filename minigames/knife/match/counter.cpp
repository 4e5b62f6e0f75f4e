/*
 * Runs two counts, one after a bounce and one after time away, each in its own job, so restarting
 * one leaves the other alone.
 */
#include "minigames/knife/match/counter.h"

#include "minigames/common/panel_count.h"

namespace KunaiThrow {

void Counter::OnCreate() {
    instance = this;
    wrongHitPanel->SetActive(false);
}

void Counter::Initialize() {
    bounceCount_.Stop();
    bounceCount_ = Run(GameCounter());
}

engine::Routine Counter::GameCounter() {
    return minigames::CountOnPanel(wrongHitPanel, timerDisplayText, minigames::LastWord::Go);
}

void Counter::CountToResume(engine::Ref<engine::Object> panel, engine::Ref<engine::Label> text) {
    // A second call starts the count afresh instead of running two on one label.
    resumeCount_.Stop();
    resumeCount_ = Run(minigames::CountOnPanel(panel, text, minigames::LastWord::One));
}

}  // namespace KunaiThrow

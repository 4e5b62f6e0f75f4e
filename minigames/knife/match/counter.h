#pragma once

#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace KunaiThrow {

/// Holds throws back, and shows the count that follows a bounce.
class Counter : public engine::Component {
public:
    static inline engine::Ref<Counter> instance;

    engine::Ref<engine::Object> wrongHitPanel;
    engine::Ref<engine::Label> timerDisplayText;

    /// Whether any count is running. Taps throw nothing meanwhile.
    bool startCounter() const { return bounceCount_.IsRunning() || resumeCount_.IsRunning(); }
    /// Starts "3", "2", "1", "Go" on the wrong-hit panel.
    void Initialize();
    /// Starts "3", "2", "1" on `text`, which `panel` holds.
    void CountToResume(engine::Ref<engine::Object> panel, engine::Ref<engine::Label> text);

private:
    void OnCreate() override;

    engine::Routine GameCounter();

    engine::Job bounceCount_;
    engine::Job resumeCount_;
};

}  // namespace KunaiThrow

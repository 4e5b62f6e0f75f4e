#pragma once

#include "minigames/block/shell/dialogs.h"

namespace BlockBuilder {

class Timer;

/// Holds the mode timer while it is up. The clock of a tournament runs on.
class PausedScreen : public Dialog {
public:
    bool hasGameExit = false;

    void OnHomeButtonPressed();
    void OnResetButtonPressed() { PressRestart(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<Timer> pausedTimer_;
};

}  // namespace BlockBuilder

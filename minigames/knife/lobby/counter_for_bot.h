#pragma once

#include "engine/ui/label.h"

namespace KunaiThrow {

/// Counts the lobby's wait down once the tutorial is over, and then opens the game.
class CounterForBot : public engine::Component {
public:
    static constexpr float kStartsAtSeconds = 28;

    float timeRemaining = 10;
    engine::Ref<engine::Label> BotWaitingText;

private:
    void OnFrame() override;
};

}  // namespace KunaiThrow

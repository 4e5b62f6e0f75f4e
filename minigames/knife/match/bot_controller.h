#pragma once

#include "engine/core/component.h"

namespace KunaiThrow {

/// Keeps the number of the lobby's simulated opponent. A real opponent's score is shown by the match.
class BotController : public engine::Component {
public:
    static inline engine::Ref<BotController> instance;

    std::string botMobileNumber;

    static void ResultScreen();
    /// Adds to the player's score.
    static void ScoresEqual(int value);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

}  // namespace KunaiThrow

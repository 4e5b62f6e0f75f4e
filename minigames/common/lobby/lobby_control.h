#pragma once

#include <string>

#include "engine/core/component.h"

namespace minigames {

/// What the parts of a lobby share, in a game that can be played without a session.
class LobbyControl : public engine::Component {
public:
    bool tutorialFinish = false;
    /// The simulated opponent's masked number: its two ends with the mask between them.
    std::string botMobileNumber;
    int botfirst3 = 0;
    int botLast3 = 0;
    float testNegative = -10;
    float testPositive = 5;

    void SetRandomBotNumber();

protected:
    explicit LobbyControl(std::string mask) : mask_(std::move(mask)) {}

private:
    void OnStart() override;

    std::string mask_;
};

}  // namespace minigames

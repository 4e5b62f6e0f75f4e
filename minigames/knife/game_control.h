#pragma once

#include "engine/core/object.h"
#include "minigames/knife/support/claim_instance.h"

namespace KunaiThrow {

/// What the lobby and the match share within one scene.
class GameControl : public engine::Component {
public:
    static inline engine::Ref<GameControl> instance;

    /// A knife struck the log a moment ago, so an apple that a knife touches is cut.
    bool woodHitted = false;
    bool tutorialFinish = false;
    int botfirst3 = 0;
    int botLast3 = 0;
    /// What the lobby shows for its simulated opponent.
    std::string botMobileNumber;
    float testNegative = -10;
    float testPositive = 5;

    void DrawBotNumber();
    void NoteWoodHit();

private:
    void OnCreate() override { ClaimInstance(instance, *this); }
    void OnStart() override;

    engine::Job woodHitEnd_;
};

}  // namespace KunaiThrow

#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Shows the banners for a goal and a miss.
class UIManager : public engine::Component {
public:
    static inline Ref<UIManager> instance;

    Ref<Object> goalPanel;
    Ref<Object> missPanel;

    void GoalPanelActivate() { Open(goalPanel); }
    void MissPanelActivate() { Open(missPanel); }

private:
    void OnCreate() override;
    static void Open(Ref<Object> banner);
};

}  // namespace SoccerStrike

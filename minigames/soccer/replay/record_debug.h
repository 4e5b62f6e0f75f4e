#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Shows the last shot again, from the spot where it was taken.
class RecordDebug : public engine::Component {
public:
    void Replay();
    void StopReplay();

private:
    void OnStart() override;

    engine::Job pendingReplay_;
};

}  // namespace SoccerStrike

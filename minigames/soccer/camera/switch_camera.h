#pragma once

#include "engine/figure/figure.h"
#include "minigames/soccer/wall/wall.h"

namespace SoccerStrike {

/// Chooses between the view from the ball and the one from behind the goal, where the players and the net
/// are see-through.
class SwitchCamera : public engine::Component {
public:
    static inline Ref<SwitchCamera> share;

    Ref<Object> _cameraFront, _cameraBack;
    Ref<engine::Figure> keeper;
    Ref<engine::MeshRenderer> net;

    bool IsFront() const { return _isFront; }
    void SetIsFront(bool isFront) {
        _isFront = isFront;
        _cameraFront->SetActive(isFront);
        _cameraBack->SetActive(!isFront);
        const float alpha = isFront ? 1 : kSeeThroughAlpha;
        keeper->SetAlpha(alpha);
        net->materials.front().color.a = alpha;
        Wall::share->setWallAlpha(isFront);
    }
    void OnToggle_BeGoalKeeper(bool val) { SetIsFront(!val); }
    void onValueChange_FrontCamera(bool val) { SetIsFront(val); }

private:
    void OnCreate() override { share = this; }

    bool _isFront = true;
};

}  // namespace SoccerStrike

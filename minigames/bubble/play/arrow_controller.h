#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/render/sprite.h"

namespace BubbleShooter {

class IBubbleBoard;

/// The dotted line of a shot along its object's x axis, up to the first bubble and round one bounce.
class ArrowController : public engine::Component {
public:
    int lengthNormal = 0;
    /// From this level on the line goes far beyond the bounce.
    int LimitLevel = 0;
    engine::Template DotObject;
    /// By colour - 1.
    std::vector<engine::Sprite> colorPack;
    /// The parent of the dots after the bounce.
    engine::Ref<engine::Object> extender;
    engine::Ref<engine::Object> startPoint;
    /// Drawn pointing up, and turned with the line.
    engine::Ref<engine::Object> arrowObject;
    engine::Ref<IBubbleBoard> board;

    int lengthExtend = 0;
    engine::Refs<engine::Object> ArrowParts;
    engine::Refs<engine::Object> extenderParts;

    /// In place of any dots that it has.
    void CreateDots();
    /// Turns the line to a direction from `startPoint`, anticlockwise from the right.
    void Aim(float degrees);
    void UpdateArrow();
    /// Whether a dot of the straight part may lie there. If not, the line is stopped.
    bool CheckPos(engine::Vec3 position);
    /// Anything but a colour is ignored.
    void UpdateDotColor(int id);

private:
    void UpdateExtender();

    float degrees_ = 90;
    int currentID = -1;
    bool stopped = false;
    /// The wall at which the line bounces: -1 the left, 1 the right, 0 none.
    int needExtend = 0;
    float bounceY = 0;
};

}  // namespace BubbleShooter

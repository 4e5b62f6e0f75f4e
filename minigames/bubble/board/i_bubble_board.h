#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace BubbleShooter {

class Bubble;
struct MapData;

/// What the game flow knows of a field of bubbles.
class IBubbleBoard : public engine::Component {
public:
    virtual bool isDoneLoading() const = 0;
    virtual const MapData& getMapData() const = 0;
    virtual const engine::Refs<Bubble>& getBubbleList() const = 0;
    /// Reads the present level, whose bubbles appear in the board's next frame.
    virtual void InitBubbleBoard() = 0;
    virtual void increaseBubbleType() {}
    /// Snaps a shot into the nearest free cell.
    virtual void AddFlyingBubble(Bubble& bubble) = 0;
    /// A colour that is on the board, or kNoColor.
    virtual int GetRandomColor() const = 0;
    virtual void DropEveryThing() = 0;
    /// Sends the board back up to where it rests.
    virtual void OnHitBottomArea() = 0;
    /// Whether a shot at that place of the world touches the board's bubbles.
    virtual bool MeetAnyBubble(engine::Vec3 position) const = 0;
};

}  // namespace BubbleShooter

#pragma once

#include "engine/core/template.h"
#include "minigames/bubble/board/i_bubble_board.h"
#include "minigames/bubble/rules/map_data.h"

namespace BubbleShooter {

class GameplayController;

/// The bubbles that hang from the top. It takes the shots in, decides what breaks and what falls, and moves
/// up and down as one. Its object lies at the centre of the top row's first cell.
class BubbleBoard : public IBubbleBoard {
public:
    engine::Template bubbleTemplate;
    /// Added to the distance between rows. The resting height ignores it, so a long level needs it near 0.
    float reduceY = 0;
    /// Units a frame, on the way to its resting height.
    float movingspeed = 0.03f;
    /// Units a second that it creeps down.
    float boardMovingSpeed = 0;
    int bubbleCreatePerFrame = 9999;

    bool needUpdateBoard = true;
    bool needUpdateMoving = true;
    // The heights of its outermost bubbles in the world, and the row of the lowest.
    float lowestBubblePos = 0;
    float highestBubblePos = 0;
    float lowestBubbleY = 0;
    float lowestY = 0;

    bool isDoneLoading() const override { return didFinishLoading; }
    const MapData& getMapData() const override { return mapData; }
    const engine::Refs<Bubble>& getBubbleList() const override { return _bubbleList; }
    void InitBubbleBoard() override;
    void AddFlyingBubble(Bubble& bubble) override;
    int GetRandomColor() const override;
    void DropEveryThing() override { Drop(_bubbleList); }
    void OnHitBottomArea() override;
    bool MeetAnyBubble(engine::Vec3 position) const override;

    /// Takes every bubble away at once, and loads that map in place of the level.
    void Load(MapData map);
    HexGrid Grid() const { return {mapData.isStartWithLeft, reduceY}; }
    /// Empty for a free cell.
    engine::Ref<Bubble> GetBubbleAtGrid(Cell cell) const;

private:
    void OnStart() override;
    void OnFrame() override;

    // Filling cells.
    void LoadSomeBubbles();
    engine::Ref<Bubble> CreateBubbleAt(Cell cell, int code);
    void Seat(Bubble& bubble, Cell cell);
    void SetBubbleLinks(Bubble& bubble);
    void CheckLanding();
    Cell FindFreeCell(const Bubble& shot) const;

    // Height.
    void UpdateBoardedBubbles();
    void UpdateMoving();
    void Creep();

    // Emptying cells, in bubble_board_resolution.cpp.
    void SetOffSpecialsBeside(const Bubble& shot);
    void Thunder(const Bubble& source);
    void Plasma(int color);
    void QueueToBreak(engine::Ref<Bubble> bubble);
    void Resolve();
    void ResolveShot(Bubble& shot);
    bool PaintRainbow(Bubble& rainbow) const;
    void Pop(const Bubble& shot, const engine::Refs<Bubble>& group);
    void RecolorChangingBubbles();
    bool BreakQueued();
    void DropLooseBubbles();
    void Drop(engine::Refs<Bubble> bubbles);

    engine::Ref<GameplayController> _gameplayController;
    MapData mapData;
    bool didFinishLoading = false;
    /// The next entry of the level to create.
    int currentLoadState = 0;
    /// Shots come first, the latest at the front.
    engine::Refs<Bubble> _bubbleList;
    /// What breaks in the next pass.
    engine::Refs<Bubble> _nextProcessList;
    /// Has landed, and is still to be resolved.
    engine::Ref<Bubble> _lastFlyingBubble;
};

}  // namespace BubbleShooter

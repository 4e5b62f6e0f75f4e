/*
 * Takes a shape from the press to its place on the board or back to its slot. OnPointerDown claims
 * the shape and the touch, OnDrag keeps highlightingBlocks equal to the cells the shape would
 * cover, and OnPointerUp starts Drop, which decides. A filled highlightingBlocks is the one sign
 * that the shape fits, and hittingBlock is the cell it is aimed at. PlaceShape passes the covered
 * cells on to CheckBoardStatus after a short delay.
 */
#include "engine/animation/tween.h"
#include "engine/core/split.h"
#include "framework/look/motion.h"
#include "minigames/block/board/block_shape_spawner.h"
#include "minigames/block/board/game_board_generator.h"
#include "minigames/block/board/game_play.h"
#include "minigames/block/demo_game.h"
#include "minigames/block/shell/audio_manager.h"
#include "sdk/data/text.h"

namespace BlockBuilder {

namespace {

using engine::Object;
using engine::PointerEvent;
using engine::Ref;
using engine::Refs;

constexpr float kReturnSeconds = 0.5f;
constexpr double kBoardCheckDelaySeconds = 0.1;

/// The squares' pictures are named by numbers from 1, and their effects listed in that order.
int EffectOf(const engine::Sprite& square) {
    // The last part of the path counts: a name that ends in "/3" gives index 2.
    return KUVSDK::ParseInt(engine::Split(square.Name(), "/").back()) - 1;
}

}  // namespace

void GamePlay::OnPointerDown(const PointerEvent& event) {
    const Ref<ShapeInfo> shape = event.pressed->Get<ShapeInfo>();
    const bool isMatchOver = DemoGame::Instance && !DemoGame::Instance->IsPlaying();
    // currentShape stays set while Drop waits, so no second shape can be picked up before the
    // first has landed. Without a DemoGame the match is not asked.
    if (!shape || currentShape || phase_ != Phase::Playing || isMatchOver) return;
    currentShape = shape;
    draggingTouch_ = event.touchId;

    Object& object = shape->GetObject();
    // A shape may be caught while it still glides back, and that tween would pull against the
    // drag.
    engine::tween::StopAll(object);
    object.Parent()->MoveToFront();
    object.SetLocalScale(GameBoardGenerator::Instance()->BoardContent->LocalScale());
    object.SetPosition({event.position, 0});
    AudioManager::Instance()->PlaySound(blockSelectSound);
}

bool GamePlay::IsDraggedBy(const PointerEvent& event) const {
    return currentShape && draggingTouch_ == event.touchId;
}

void GamePlay::OnDragStart(const PointerEvent& event) {
    if (IsDraggedBy(event)) currentShape->GetObject().SetPosition({event.position, 0});
}

void GamePlay::OnDrag(const PointerEvent& event) {
    if (!IsDraggedBy(event)) return;
    currentShape->GetObject().SetPosition({event.position.x, event.position.y + kWorldUnitPixels, 0});
    // The cell is looked up under the first square, not under the pointer, so the shape has to be
    // moved before this.
    const Ref<Block> cell =
        GameBoardGenerator::Instance()->BlockUnder(currentShape->firstBlock.block->Position());
    if (!cell) {
        // Cells left highlighted here would count as a valid place when the shape is let go.
        StopHighlighting();
    } else if (cell != hittingBlock) {
        CanPlaceShape(*cell);
    }
}

void GamePlay::OnPointerUp(const PointerEvent& event) {
    if (!IsDraggedBy(event)) return;
    // From here on no event matches the touch, so the shape stays where it was let go while Drop
    // waits.
    draggingTouch_.reset();
    Run(Drop());
}

engine::Routine GamePlay::Drop() {
    // One move at a time, or a line could be scored twice or take the new squares with it.
    while (currentShape && !IsSettled()) co_await engine::NextFrame();
    // ReturnShape may have taken the shape away during the wait.
    if (!currentShape) co_return;
    // The board may have changed since the last drag event, so the fit is worked out anew before
    // it decides.
    RefreshHighlight();
    if (highlightingBlocks.empty()) {
        ReturnShape();
        AudioManager::Instance()->PlaySound(blockNotPlacedSound);
    } else {
        PlaceShape();
    }
}

void GamePlay::PlaceShape() {
    // The picture and the effect are both read from currentShape, so they come before it is given
    // up and destroyed.
    SetImageToPlacingBlocks();
    currentID = EffectOf(currentShape->blockImage);
    AudioManager::Instance()->PlaySound(blockPlaceSound);
    std::exchange(currentShape, {})->GetObject().Destroy();
    hittingBlock = {};
    ++MoveCount;

    // Bridges the delay, so that the move counts as under way until its lines are looked at.
    ++changesUnderWay_;
    // Moving the cells out leaves highlightingBlocks empty, so the next drag does not call
    // StopHighlighting on squares that were just placed.
    After(kBoardCheckDelaySeconds, [this, placed = std::exchange(highlightingBlocks, {})] {
        --changesUnderWay_;
        CheckBoardStatus(placed);
    });
}

void GamePlay::ReturnShape() {
    if (!currentShape) return;
    StopHighlighting();
    const Ref<Object> shape = std::exchange(currentShape, {})->GetObject();
    // The shape goes back to the origin of its parent, which the drag did not move.
    engine::tween::LocalPosition(shape, {}, kReturnSeconds).With(engine::Ease::OutQuint);
    engine::tween::Scale(shape, BlockShapeSpawner::kScaleInSlot, kReturnSeconds).With(engine::Ease::OutQuint);
}

Refs<Block> GamePlay::CellsCovered(const Block& cell, const ShapeInfo& shape) const {
    const GameBoardGenerator& board = *GameBoardGenerator::Instance();
    Refs<Block> covered;
    for (const ShapeBlock& square : shape.ShapeBlocks) {
        // The offsets put the first square on the given cell. If it is square 0, 1 and the cell is
        // 4, 3, then square 1, 0 lands on row 4 + 1 - 0 = 5 and column 3 + 0 - 1 = 2.
        const Ref<Block> target = board.BlockAt(cell.rowID + square.rowID - shape.startOffsetX,
                                                cell.columnID + square.columnID - shape.startOffsetY);
        // One square off the board or on a filled cell rules out the whole shape, so the result is
        // complete or empty.
        if (!target || target->isFilled) return {};
        covered.push_back(target);
    }
    return covered;
}

bool GamePlay::CheckShapeCanPlace(const Block& cell, const ShapeInfo& shape) const {
    return !CellsCovered(cell, shape).empty();
}

bool GamePlay::CanExistingBlocksPlaced(const Refs<ShapeInfo>& shapes) const {
    // Trying the first square on each cell covers all places a shape can take. With no shapes the
    // answer is false.
    for (const Ref<Block>& cell : blockGrid) {
        for (const Ref<ShapeInfo>& shape : shapes) {
            if (CheckShapeCanPlace(*cell, *shape)) return true;
        }
    }
    return false;
}

bool GamePlay::CanPlaceShape(const Block& cell) {
    StopHighlighting();
    // StopHighlighting has just emptied hittingBlock, so it is set again here. It is kept even
    // when the shape does not fit: OnDrag then skips the same cell, and RefreshHighlight can try
    // it again once cells are freed.
    hittingBlock = GameBoardGenerator::Instance()->BlockAt(cell.rowID, cell.columnID);
    highlightingBlocks = CellsCovered(cell, *currentShape);
    SetHighLightImage();
    return !highlightingBlocks.empty();
}

void GamePlay::RefreshHighlight() {
    if (currentShape && hittingBlock) CanPlaceShape(*hittingBlock);
}

void GamePlay::SetHighLightImage() {
    for (const Ref<Block>& cell : highlightingBlocks) cell->SetHighlightImage(currentShape->blockImage);
}

void GamePlay::StopHighlighting() {
    // The list is emptied as it is walked, so a second call finds nothing to undo.
    for (const Ref<Block>& cell : std::exchange(highlightingBlocks, {})) cell->StopHighlighting();
    hittingBlock = {};
}

void GamePlay::SetImageToPlacingBlocks() {
    for (const Ref<Block>& cell : highlightingBlocks) {
        cell->SetBlockImage(currentShape->blockImage, currentShape->ShapeID);
        look::Punch(cell->blockImage->GetObject(), 0.14f);
    }
}

}  // namespace BlockBuilder

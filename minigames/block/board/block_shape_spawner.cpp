/*
 * Deals shapes into the slots and tells GamePlay when none of them can be placed. On start it
 * restores a saved game's shapes, and a little later builds the pool of ids and makes the first
 * fill. A deal takes the id at the front of the pool, which is rebuilt and shuffled again when it
 * is empty. A fill is followed by a fit test, which first waits for GamePlay to settle.
 */
#include "minigames/block/board/block_shape_spawner.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "minigames/block/board/game_board_generator.h"
#include "minigames/block/board/game_play.h"
#include "minigames/block/rules/text_formats.h"
#include "minigames/block/shell/audio_manager.h"
#include "minigames/block/shell/game_controller.h"

namespace BlockBuilder {

namespace {

using engine::Object;
using engine::Ref;

constexpr double kRestoreDelaySeconds = 0.2;
constexpr double kFirstFillDelaySeconds = 0.5;
constexpr double kFitTestDelaySeconds = 0.2;
constexpr float kSlideInDistance = 800;
constexpr float kSlideInSeconds = 0.3f;

}  // namespace

void BlockShapeSpawner::OnRegistered() {
    // Needed before the board is built, because restored cells look up their squares in this list.
    ActiveShapeBlockModule =
        HasHarderShapes(GameController::gameMode) ? &shapeBlockList_Plus : &shapeBlockList;
}

void BlockShapeSpawner::OnStart() {
    if (HasBombs(GameController::gameMode)) keepFilledAlways = true;
    // The saved game is read by GenerateBoard, which GamePlay calls in its own OnStart, so this
    // has to come later. It also has to come before the first fill, which then leaves the restored
    // shapes in place.
    After(kRestoreDelaySeconds, [this] { SetupPreviousSessionShapes(); });
    After(kFirstFillDelaySeconds, [this] {
        createShapeBlockProbabilityList();
        FillShapeContainer();
    });
}

void BlockShapeSpawner::SetupPreviousSessionShapes() {
    const auto& game = GameBoardGenerator::Instance()->previousSessionData;
    if (!game) return;
    const std::vector<int> ids = ParseNumbers(game->shapeInfo);
    for (size_t slot = 0; slot < ids.size(); ++slot) {
        // An id's position is its slot, so "5,-1,2" puts shape 5 in the first slot and shape 2 in
        // the third, and leaves the second empty. There must not be more ids than slots.
        if (ids[slot] >= 0) CreateShapeWithID(ShapeContainers.at(slot), ids[slot]);
    }
}

void BlockShapeSpawner::createShapeBlockProbabilityList() {
    shapeBlockProbabilityPool.clear();
    for (const ShapeBlockSpawn& spawn : ActiveShapeBlockModule->ShapeBlocks) {
        AddShapeInProbabilityPool(spawn.BlockID, spawn.spawnProbability);
    }
    engine::Random().Shuffle(shapeBlockProbabilityPool);
}

void BlockShapeSpawner::AddShapeInProbabilityPool(int blockID, int probability) {
    // With a pool count of 1, shapes of probability 3 and 1 put four ids in the pool, three of
    // them the first shape's. A shape of probability 0 is never dealt from it.
    for (int copy = 0; copy < shapeBlockPoolCount * probability; ++copy) {
        shapeBlockProbabilityPool.push_back(blockID);
    }
}

void BlockShapeSpawner::FillShapeContainer() {
    const size_t offered = OfferedShapes().size();
    // With two shapes left in three slots, nothing is dealt unless keepFilledAlways is set, and
    // then just the gap is filled.
    if (offered == 0 || (keepFilledAlways && offered < ShapeContainers.size())) {
        for (const Ref<Object>& slot : ShapeContainers) {
            if (!ShapeIn(slot)) AddRandomShapeToContainer(slot);
        }
        AudioManager::Instance()->PlaySound(GamePlay::Instance()->dealSound);
    }
    // Also when nothing was dealt, since the last move may have left no room for the shapes that
    // remain.
    After(kFitTestDelaySeconds, [this] { CheckOnBoardShapeStatus(); });
}

void BlockShapeSpawner::AddRandomShapeToContainer(Ref<Object> slot) {
    // The active list needs a shape with a positive probability, or the pool would still be empty
    // on the next line.
    if (shapeBlockProbabilityPool.empty()) createShapeBlockProbabilityList();
    const int shapeID = shapeBlockProbabilityPool.at(0);
    shapeBlockProbabilityPool.pop_front();
    CreateShapeWithID(slot, shapeID);
}

void BlockShapeSpawner::CreateShapeWithID(Ref<Object> slot, int shapeID) {
    const Ref<Object> shape = engine::Instantiate(ActiveShapeBlockModule->Find(shapeID).shapeBlock, slot);
    shape->SetLocalScale(kScaleInSlot);
    shape->SetLocalPosition({kSlideInDistance, 0, 0});
    engine::tween::LocalPosition(shape, {}, kSlideInSeconds).With(engine::Ease::OutCubic);
}

void BlockShapeSpawner::CheckOnBoardShapeStatus() {
    if (IsRunning()) Run(TestFitOnceSettled());
}

engine::Routine BlockShapeSpawner::TestFitOnceSettled() {
    const Ref<GamePlay> play = GamePlay::Instance();
    while (!play->IsSettled()) co_await engine::NextFrame();
    // Collected after the wait, because the slots may have changed meanwhile. Empty slots are no
    // fault, so nothing is reported without a shape.
    const engine::Refs<ShapeInfo> shapes = OfferedShapes();
    if (!shapes.empty() && !play->CanExistingBlocksPlaced(shapes)) play->OnUnableToPlaceShape();
}

Ref<ShapeInfo> BlockShapeSpawner::ShapeIn(Ref<Object> slot) {
    for (const Ref<Object>& child : slot->Children()) {
        // A destroyed shape can still be its slot's child for the rest of the frame. Passing over
        // it lets the slot count as empty at once.
        if (!child->IsDoomed() && child->Get<ShapeInfo>()) return child->Get<ShapeInfo>();
    }
    return {};
}

engine::Refs<ShapeInfo> BlockShapeSpawner::OfferedShapes() const {
    engine::Refs<ShapeInfo> shapes;
    for (const Ref<Object>& slot : ShapeContainers) {
        if (const Ref<ShapeInfo> shape = ShapeIn(slot)) shapes.push_back(shape);
    }
    return shapes;
}

std::string BlockShapeSpawner::GetAllOnBoardShapeNames() const {
    std::vector<int> ids;
    for (const Ref<Object>& slot : ShapeContainers) {
        const Ref<ShapeInfo> shape = ShapeIn(slot);
        // Empty slots are written too, so that the other ids keep their positions for
        // SetupPreviousSessionShapes.
        ids.push_back(shape ? shape->ShapeID : kNoShape);
    }
    return JoinNumbers(ids);
}

}  // namespace BlockBuilder

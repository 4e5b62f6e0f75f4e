/*
 * Keeps one cell's state in step with its picture. SetBlockImage and ConvertToBomb fill the cell,
 * and ClearBlock empties it again, along with any bomb counter. Highlighting changes the picture
 * alone and leaves isFilled as it was. A bomb whose counter runs out reports to GamePlay, which
 * decides what follows.
 */
#include "minigames/block/board/block.h"

#include "framework/look/motion.h"
#include "framework/look/theme.h"
#include "minigames/block/board/block_shape_spawner.h"
#include "minigames/block/board/game_play.h"

namespace BlockBuilder {

namespace {

constexpr float kHighlightAlpha = 0.5f;
constexpr int kUrgentMoves = 3;
const engine::Vec3 kEffectScale{40, 40, 1.25f};

}  // namespace

void Block::ShowPicture(const engine::Sprite& sprite, engine::Color color) {
    blockImage->sprite = sprite;
    blockImage->color = color;
}

void Block::SetHighlightImage(const engine::Sprite& sprite) {
    ShowPicture(sprite, engine::kWhite.WithAlpha(kHighlightAlpha));
}

void Block::StopHighlighting() {
    if (!isFilled) ShowPicture({}, engine::kWhite.WithAlpha(0));
}

void Block::SetBlockImage(const engine::Sprite& sprite, int shapeID) {
    ShowPicture(sprite, engine::kWhite);
    blockID = shapeID;
    isFilled = true;
}

void Block::ConvertToFilledBlock(int shapeID) {
    SetBlockImage(BlockShapeSpawner::Instance()->ActiveShapeBlockModule->Find(shapeID).square, shapeID);
}

void Block::ClearBlock(int explosionID) {
    if (explosionID >= 0 && explosionID < std::ssize(explosion)) {
        engine::Instantiate(explosion[explosionID], GetObject())->SetLocalScale(kEffectScale);
    }
    // The cell is used again, so a pop or pulse still running on its picture must not carry over
    // into the next filling.
    look::StopMotion(blockImage->GetObject());
    ShowPicture({}, engine::kClear);
    blockID = kNoShape;
    isFilled = false;
    if (isBomb) RemoveCounter();
}

void Block::ConvertToBomb(int counterValue) {
    // blockID is not set here, so an empty cell that becomes a bomb counts as filled but keeps
    // kNoShape.
    ShowPicture(GamePlay::Instance()->BombSprite, engine::kWhite);
    isFilled = true;
    isBomb = true;
    txtCounter->GetObject().SetActive(true);
    SetCounter(counterValue);
    look::PopIn(blockImage->GetObject());
}

void Block::SetCounter(int counterValue) {
    bombCounter = std::max(0, counterValue);
    txtCounter->SetNumber(bombCounter);
    txtCounter->color = bombCounter <= kUrgentMoves ? look::kGold : look::kText;
}

void Block::DecreaseCounter() {
    SetCounter(bombCounter - 1);
    // A bomb at 4 goes to 3 here, so its number turns gold and it pulses instead of getting the
    // punch.
    if (bombCounter <= kUrgentMoves) {
        look::Pulse(blockImage->GetObject(), 0.16f, 0.5f);
    } else {
        look::Punch(blockImage->GetObject(), 0.2f);
    }
    // SetCounter stops at 0, so a bomb left at 0 reports again at the next count.
    if (bombCounter == 0) GamePlay::Instance()->OnBombCounterOver();
}

void Block::RemoveCounter() {
    txtCounter->SetText("");
    txtCounter->GetObject().SetActive(false);
    bombCounter = 0;
    isBomb = false;
}

}  // namespace BlockBuilder

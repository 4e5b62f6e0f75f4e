#pragma once

#include <gmock/gmock.h>

#include "minigames/block/board/block_shape_spawner.h"
#include "minigames/block/board/game_board_generator.h"
#include "minigames/block/board/game_play.h"
#include "minigames/block/board/score_manager.h"
#include "minigames/block/shell/stack_manager.h"
#include "tests/minigames/common/match_flow.h"

namespace BlockBuilder {

// Ids of shapes.
inline constexpr int kSingle = 0, kThreeAcross = 3, kTwoByTwo = 9, kThreeByThree = 10;
/// Its first square is in its second column.
inline constexpr int kCornerOpenTopLeft = 14;

/// Sets boards up directly, and plays on them with a finger.
class PuzzleTest : public testing::Test {
protected:
    support::TestHost host;

    static GamePlay& Play() { return *GamePlay::Current(); }
    static BlockShapeSpawner& Spawner() { return *BlockShapeSpawner::Current(); }
    static Block& Cell(int row, int column) { return *GameBoardGenerator::Current()->BlockAt(row, column); }
    static int Score() { return ScoreManager::Current()->GetScore(); }

    static long FilledCount() {
        return std::ranges::count_if(Play().blockGrid, [](const auto& cell) { return cell->isFilled; });
    }

    static std::vector<std::string> Windows() {
        std::vector<std::string> names;
        for (const auto& window : StackManager::Instance()->WindowStack) names.push_back(window->Name());
        return names;
    }

    void AwaitShapes() {
        host.Until([] { return BlockShapeSpawner::Current() && !Spawner().OfferedShapes().empty(); });
        host.Wait(0.7);
    }

    minigames::Match& StartMatch(const std::vector<std::string>& fields = {}) {
        minigames::Match& match = minigames::StartMatch(host, "block", fields);
        AwaitShapes();
        return match;
    }

    void OpenMenu() {
        host.Start("block", {"SceneName=BlockBuilderMenu"});
        host.Until("MainScreen");
    }

    /// Taps a button once it has come to rest.
    void Press(std::string_view button) {
        host.Wait(0.4);
        host.Tap(button);
    }

    void StartMode(std::string_view button) {
        OpenMenu();
        Press(button);
        AwaitShapes();
    }

    /// Replaces the shapes, from the first slot on.
    void Offer(const std::vector<int>& ids) {
        for (const auto& slot : Spawner().ShapeContainers) slot->DestroyChildren();
        for (size_t slot = 0; slot < ids.size(); ++slot) {
            Spawner().CreateShapeWithID(Spawner().ShapeContainers[slot], ids[slot]);
        }
        host.Wait(0.35);
    }

    static void FillWhere(const std::function<bool(int row, int column)>& isFilled) {
        for (const auto& cell : Play().blockGrid) {
            if (isFilled(cell->rowID, cell->columnID)) cell->ConvertToFilledBlock(kSingle);
        }
    }

    /// Picks the shape up and holds it with its first square over that cell.
    void Hold(int slot, int row, int column) {
        const auto shape = BlockShapeSpawner::ShapeIn(Spawner().ShapeContainers[slot]);
        const engine::Vec2 toFirstSquare = shape->firstBlock.block->LocalPosition();
        const engine::Vec2 cell = Cell(row, column).GetObject().Position();
        host.Down(shape->GetObject().Position());
        host.Move(cell - toFirstSquare - engine::Vec2{0, GamePlay::kWorldUnitPixels});
    }

    /// Drops it there, and waits until the move has been scored.
    void Place(int slot, int row, int column) {
        Hold(slot, row, column);
        host.Up();
        host.Wait(0.15);
    }

    /// Makes a move, worth 5 points, after which the one shape that is left fits nowhere.
    void GetStuck() {
        FillWhere([](int row, int column) { return (row + column) % 2 == 1; });
        Offer({kSingle, kThreeByThree});
        Place(0, 0, 0);
    }
};

}  // namespace BlockBuilder

#pragma once

#include "minigames/bubble/board/bubble.h"
#include "minigames/bubble/board/bubble_board.h"
#include "minigames/bubble/play/gameplay_controller.h"
#include "minigames/bubble/rules/cell_code.h"
#include "minigames/bubble/rules/global_data.h"
#include "tests/minigames/common/match_flow.h"

namespace BubbleShooter {

/// The real game in an asynchronous battle, with a board that a test can lay out.
class BubbleGame : public testing::Test {
protected:
    static GameplayController& Game() { return *GameplayController::instance; }
    static BubbleBoard& Board() { return *Game()._bubbleBoard.As<BubbleBoard>(); }
    static int Score() { return Game().match->Score(); }
    static int ComboRule(int count) { return GlobalData::PointReward[count][1]; }
    static int FallRule(int count) { return GlobalData::PointReward[count][2]; }
    static engine::Vec3 PlaceOf(Cell cell) {
        return Board().GetObject().ToWorld({Board().Grid().Center(cell), 0});
    }

    /// The IDs on the board in the form that Lay takes, without the empty cells that end a row.
    static Table Ids() {
        Table rows;
        for (const auto& bubble : Board().getBubbleList()) {
            const auto row = static_cast<size_t>(-bubble->_positionY);
            const auto column = static_cast<size_t>(bubble->_positionX);
            rows.resize(std::max(rows.size(), row + 1));
            rows[row].resize(std::max(rows[row].size(), column + 1));
            rows[row][column] = bubble->ID;
        }
        return rows;
    }

    void Begin(const std::vector<std::string>& fields = {minigames::kAsyncBattle}) {
        minigames::StartMatch(host, "bubble", fields);
        WaitForLauncher();
    }

    void WaitForLauncher() {
        host.Until([] { return Game()._loadedBubble && !Game()._loadedBubble->isMoving; }, 5);
    }

    /// Codes by row from the top, which is a long one. The board then stands still.
    void Lay(const Table& rows) {
        MapData map{.isStartWithLeft = true, .MapSizeY = static_cast<int>(rows.size())};
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[y]); ++x) {
                if (rows[y][x] != 0) map.BubbleData.push_back({{x, -y}, rows[y][x]});
            }
        }
        Board().Load(map);
        Board().boardMovingSpeed = 0;
        host.Step();
    }

    /// Puts a shot straight into a cell, and lets the board answer.
    engine::Ref<Bubble> Land(int code, Cell cell) {
        const auto shot = engine::Instantiate(Game().bubbleTemplate, PlaceOf(cell))->Get<Bubble>();
        shot->SetBubbleColor(code, false);
        Board().AddFlyingBubble(*shot);
        host.Step();
        return shot;
    }

    /// Taps, and runs until the shot has landed.
    void ShootAt(engine::Vec3 target) {
        host.TapWorld(target);
        host.Until([] { return Game()._flyingBubbles.empty(); }, 5);
    }

    support::TestHost host;
};

}  // namespace BubbleShooter

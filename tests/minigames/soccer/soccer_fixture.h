#pragma once

#include <optional>

#include "engine/physics/body.h"
#include "minigames/soccer/goal/goal_determine.h"
#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/round/demo_shoot.h"
#include "minigames/soccer/shot/shoot_ai.h"
#include "minigames/soccer/shot/slow_motion.h"
#include "tests/minigames/common/match_flow.h"

namespace SoccerStrike {

/// The real game in the host, with a player who swipes.
class SoccerTest : public testing::Test {
protected:
    /// The area of a goal; None for a miss.
    using Result = Area;

    SoccerTest() {
        GoalDetermine::EventFinishShoot.Listen(listener,
                                               [this](bool, Area area) { results.push_back(area); });
        Shoot::EventShoot.Listen(listener, [this] { ++kicks; });
        Shoot::EventDidPrepareNewTurn.Listen(listener, [this] { ++turns; });
    }

    /// A scene without a session, a few frames in.
    void Open(const std::string& scene) {
        host.Start("soccer", {"SceneName=" + scene});
        host.Until([scene] { return engine::Scene::Name() == scene; });
        host.Step(3);
    }

    /// Free kicks without a clock or slow motion.
    void OpenPractice() {
        Open("SoccerTuning");
        SlowMotion::share->_mode = "Never";
    }

    void AwaitKickOff() {
        host.Until([] { return Shoot::share->_enableTouch; });
    }

    static Vec3 Ball() { return Shoot::share->GetObject().Position(); }
    static Vec3 Velocity() { return Shoot::share->_ball->Velocity(); }

    /// Starts a turn from there.
    void Place(float x, float z, bool withWall = false) {
        Shoot::share->BallPositionX = x;
        Shoot::share->BallPositionZ = z;
        DemoShoot::share->Reset(false);
        DemoShoot::share->SetIsWallKick(withWall);
        host.Step(2);
    }

    void Swipe(Vec2 travel) {
        const Vec2 ball = host.OnScreen(Ball());
        host.Drag(ball, ball + travel, 0.1);
    }

    /// The swipe of someone who knows how the ball flies, for that point of the goal mouth.
    void ShootAt(Vec2 spot) {
        const Vec3 target{spot, 0};
        const float forward = glm::dot(target - Ball(), Shoot::share->GetObject().Parent()->Forward());
        const float seconds = forward / Shoot::share->_zVelocity;
        const float rise = (spot.y - Ball().y) / seconds + 9.81f * seconds / 2;
        Swipe({host.OnScreen(target).x - host.OnScreen(Ball()).x, rise / 0.008f});
    }

    Result AwaitResult() {
        const size_t before = results.size();
        host.Until([&] { return results.size() > before; }, 20);
        return results.back();
    }

    void AwaitNewTurn() {
        const int before = turns;
        host.Until([&] { return turns > before; }, 20);
        host.Step(2);
    }

    Result Play(Vec2 spot) {
        ShootAt(spot);
        return AwaitResult();
    }

    std::vector<Result> results;
    int kicks = 0;
    int turns = 0;
    support::TestHost host;
    engine::Tracked listener;
};

}  // namespace SoccerStrike

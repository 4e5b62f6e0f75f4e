/*
 * Plays the space game through a simulated host and checks what a player would see, along with the
 * state of the level, the ship and the bot. Whole matches run freely in the first test; most
 * others call BeginQuiet first, which empties the sky, and then put in just what they need through
 * SendWave, ShootTheShip or a power-up. The host moves time on, so a check holds for the moment
 * reached by the waits before it. Level() and Ship() read the level's static instance and need a
 * running match.
 */
#include <map>
#include <set>

#include "engine/core/time.h"
#include "minigames/space/effects/dragg.h"
#include "minigames/space/effects/spawn.h"
#include "minigames/space/enemies/enemy_still.h"
#include "minigames/space/scene/props.h"
#include "minigames/space/session/bot_behavior.h"
#include "minigames/space/ship/player_bullet.h"
#include "minigames/space/waves/enemy_spawner.h"
#include "minigames/space/waves/level_manager.h"
#include "sdk/bots/kuv_score_simulator.h"
#include "tests/minigames/common/match_flow.h"
#include "tests/minigames/common/pop_ups.h"

namespace SpaceShooter {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

class SpaceTest : public testing::Test {
protected:
    static LevelManager& Level() { return *LevelManager::instance; }
    static PlayerController& Ship() { return *Level().player; }
    static Vec3 ShipPosition() { return Ship().GetObject().Position(); }

    static engine::Refs<Object> Alive() {
        // Works on a copy, so that dropping the inactive enemies leaves the level's own list
        // whole. The order is kept, and tests rely on it when they take Alive()[0] as the first
        // enemy of the wave.
        engine::Refs<Object> alive = Level().currentEnemies;
        std::erase_if(alive, [](const Ref<Object>& enemy) { return !enemy->IsActive(); });
        return alive;
    }

    /// A match with an empty sky, in which nobody fires.
    minigames::Match& BeginQuiet(const std::vector<std::string>& fields = {minigames::kAsyncBattle}) {
        minigames::Match& match = minigames::StartMatch(host, "space", fields);
        host.Step(3);
        // The level is switched off and its routines stopped before the enemies go, so that no
        // wave still on its way adds more behind the clean-up.
        Level().SetEnabled(false);
        Level().StopRoutines();
        for (const auto& enemy : Alive()) {
            // The listeners go first, so nothing that hangs on this event can count these enemies
            // as kills. The list and the count are then emptied together, because a count left
            // above zero would stand for enemies that no longer exist.
            enemy->Get<Enemy>()->HealthDepleated.Clear();
            enemy->SetActive(false);
        }
        Level().currentEnemies.clear();
        Level().enemiesNumber = 0;
        Ship().canFire = false;
        ClearBullets();
        return match;
    }

    static void ClearBullets() {
        for (const auto& bullet : Ship().bulletpool.All()) bullet->SetActive(false);
    }

    void SendWave(std::vector<int> enemies, bool settles) {
        // Flies the wave along the path of the first easy wave. The wait grows with the wave, 0.12
        // seconds for each enemy, so nine take 1.08 seconds; callers read Alive() straight
        // afterwards and need the whole wave to be out.
        Level().Run(Level().SpawnWavesRoutine({Level().easyWaves[0].path, enemies}, 0, settles));
        host.Wait(0.12 * static_cast<double>(enemies.size()));
    }

    void ShootTheShip() {
        // The bullet starts just above the ship and gets 0.3 seconds to come down. The ship must
        // stay where it is meanwhile, or the shot misses.
        Spawn(Level().bulletPool, ShipPosition() + engine::kUp);
        host.Wait(0.3);
    }

    /// Holds the finger under the nearest enemy, a little ahead of it, and steps aside from shots.
    int PlayWell(minigames::Match& match) {
        std::map<int, Vec3> lastSeen;
        host.Down(host.OnScreen(ShipPosition()));
        while (match.IsPlaying()) {
            Vec3 aim{0, -2.2f, 0};
            float nearest = 99;
            for (const auto& enemy : Alive()) {
                const Vec3 now = enemy->Position();
                // std::exchange stores the new position and hands back the one from the pass
                // before. The difference times 60 is a speed per second, which holds as long as
                // one pass of the loop is one frame of a sixtieth of a second.
                const float speedX = (now - std::exchange(lastSeen[enemy->InstanceId()], now)).x * 60;
                // Leads the target by the time a shot needs to climb to it, taken as the height
                // over 15. An enemy at y 3 is 5.2 above the aim, which makes 0.35 seconds; at 1.5
                // units a second the aim lies 0.52 ahead of it.
                const float x = now.x + speedX * (now.y - aim.y) / 15;
                // Meeting points beyond 2.6 to either side are passed over, and of the rest the
                // one nearest to the ship wins. With none left, the aim stays in the middle.
                if (std::abs(x) > 2.6f || std::abs(x - ShipPosition().x) >= nearest) continue;
                nearest = std::abs(x - ShipPosition().x);
                aim.x = x;
            }
            const auto gift = host.Find<PowerUpObject>();
            // A gift outranks any enemy, but only while it is still above the line the ship flies
            // on.
            if (gift && gift->GetObject().Position().y > aim.y) aim.x = gift->GetObject().Position().x;
            // Comes last because dodging must overrule both the target and the gift. With a shot
            // at x 1.0 and the ship at 0.8 the gap is positive, so the aim goes to 0.2, away from
            // the shot.
            for (const auto& shot : Level().bulletPool.All()) {
                const Vec3 gap = shot->Position() - ShipPosition();
                if (shot->IsActive() && glm::length(gap) < 1.2f)
                    aim.x = shot->Position().x + (gap.x > 0 ? -0.8f : 0.8f);
            }
            host.Move(host.OnScreen(aim));
        }
        host.Up();
        return match.Score();
    }

    // GoogleTest builds a new fixture for each test, so each one gets its own host.
    support::TestHost host;
};

TEST_F(SpaceTest, AMatchLastsFortySecondsAndAimingBeatsStandingStill) {
    minigames::Match& idle = minigames::StartMatch(host, "space");
    const double start = engine::Time::Now();
    EXPECT_EQ(host.TextOf("MatchClock"), "0:40");
    host.Until([&] { return idle.HasEnded(); });
    EXPECT_NEAR(engine::Time::Now() - start, 40, 0.1);
    const int idleScore = idle.Score();
    // The score is read at the end and again once the result page is up, since nothing may be
    // added in between.
    host.Until("GameResult");
    EXPECT_EQ(idle.Score(), idleScore);

    const int aimedScore = PlayWell(minigames::StartMatch(host, "space"));
    // Whole-number arithmetic: an idle score of 350 asks for more than 525.
    EXPECT_GT(aimedScore, idleScore * 3 / 2);
}

TEST_F(SpaceTest, TheShipFollowsTheFingerWithinBoundsAndFiresTwiceASecond) {
    BeginQuiet();
    host.DragWorld({0, -3, 0}, {1.5f, -1, 0});
    host.Wait(0.3);
    EXPECT_LT(glm::distance(ShipPosition(), Vec3(1.5f, -1, 0)), 0.02f);
    host.TapWorld({-2.9f, -4.6f, 0});
    host.Wait(0.6);
    // The tap lies outside the ship's reach on both axes. An exact match is possible because the
    // ship is held at the boundary itself, while the drag above only has to come within 0.02 of
    // the finger.
    EXPECT_EQ(ShipPosition(), Vec3(-2.5f, -4, 0));

    Ship().canFire = true;
    host.Wait(2.3);
    // One shot at once and one more every half second gives 0, 0.5, 1, 1.5 and 2 seconds, hence
    // five in 2.3 seconds. The ship must still be at a level that fires single shots.
    EXPECT_EQ(engine::Scene::FindAll<PlayerBullet>().size(), 5u);
}

TEST_F(SpaceTest, EachLevelHasItsVolleyAndNewCannonsHoldFire) {
    BeginQuiet();
    // Each pass fires one volley at the current level and then raises it. From level 1, five
    // level-ups reach 6 and the last two must change nothing, which is why 9 stands there twice.
    for (const size_t bullets : {1, 2, 3, 3, 7, 9, 9}) {
        SCOPED_TRACE(Ship().level);
        host.Wait(1.3);
        Ship().Fire();
        EXPECT_EQ(engine::Scene::FindAll<PlayerBullet>().size(), bullets);
        host.Wait(0.6);
        float widest = 0;
        for (const auto& shot : engine::Scene::FindAll<PlayerBullet>())
            widest = std::max(widest, shot->GetObject().Position().x);
        EXPECT_EQ(widest > 1, Ship().level == 4 || Ship().level == 6);
        // The counts are exact, so the shots of this volley must be gone before the next one is
        // fired.
        ClearBullets();

        const int before = Ship().level;
        Ship().ActivatePowerUp(PowerUp::levelUp);
        // Only the steps from 4 to 5 and from 5 to 6 bring cannons that hold fire. They must still
        // be silent after one second, yet fire the full volley after the next pass has waited 1.3
        // seconds more.
        if (before != 4 && before != 5) continue;
        host.Wait(1);
        Ship().Fire();
        EXPECT_FALSE(host.Find<PlayerBullet>());
    }
    EXPECT_EQ(Ship().level, 6);
}

TEST_F(SpaceTest, AHitCostsALevelOrAHundredPointsIfThereAreAsMany) {
    struct Case {
        int level, score, scoreAfter;
    };
    minigames::Match& match = BeginQuiet({});
    // At level 1 a hit takes 100 points, so 150 becomes 50, while 99 is too little and stays. At
    // level 2 the level pays and the score is left alone.
    for (const Case& hit : {Case{1, 150, 50}, Case{1, 99, 99}, Case{2, 150, 150}}) {
        Ship().level = hit.level;
        match.SetScore(hit.score);
        ShootTheShip();
        EXPECT_EQ(host.Shows("-100"), hit.scoreAfter != hit.score);
        // The second shot comes within the grace after the first and must cost nothing. The third
        // case shows it: without the grace, a ship just brought down to level 1 would lose 100 of
        // its 150 points. The two seconds at the end let the grace run out before the next case.
        ShootTheShip();
        EXPECT_EQ(match.Score(), hit.scoreAfter);
        EXPECT_EQ(Ship().level, 1);
        host.Wait(2);
    }
    EXPECT_TRUE(match.IsPlaying());
}

TEST_F(SpaceTest, AShieldDestroysWhatItRamsAndTheThirdBareHitEndsAnAsynchronousBattle) {
    minigames::Match& match = BeginQuiet();
    // The scout stays alive so that the cruiser's death does not clear the wave and bring a new
    // one into the quiet sky.
    SendWave({kCruiser, kScout}, true);
    const Ref<Object> cruiser = Alive()[0];
    host.Until([&] { return cruiser->Get<EnemyStill>()->still; });
    Ship().ActivatePowerUp(PowerUp::Shield);
    cruiser->Get<EnemyStill>()->Run(
        LevelManager::MeleeAttackRoutine(cruiser, cruiser->Position(), ShipPosition()));
    host.Wait(1.2);
    EXPECT_EQ(match.Score(), 150);
    EXPECT_TRUE(Ship().hasShield);
    // A gift dropped by the cruiser could give the ship a level or a shield and so spoil the count
    // of bare hits below.
    for (const auto& gift : engine::Scene::FindAll<PowerUpObject>()) gift->GetObject().Destroy();

    // Each pass waits for the grace to end, checks the lives lost so far and then hits. The first
    // hit also takes 100 of the 150 points; the other two find only 50 and take none, which leaves
    // the 50 checked at the end.
    for (int lost = 0; lost < 3; ++lost) {
        host.Wait(2);
        EXPECT_FALSE(Ship().hasShield);
        EXPECT_EQ(match.LivesLost(), lost);
        ShootTheShip();
    }
    host.Until("AsyncResult", 5);
    host.Wait(3);
    ShootTheShip();
    EXPECT_EQ(host.TextOf("CurrentScore"), "50");
}

TEST_F(SpaceTest, ScoresPopUpUnderTheStripAlongTheTopOnEveryShape) {
    for (const glm::ivec2& size : {glm::ivec2{450, 1050}, {540, 960}, {720, 960}}) {
        for (const bool isAsync : {false, true}) {
            SCOPED_TRACE(fmt::format("{}x{}{}", size.x, size.y, isAsync ? " asynchronous" : ""));
            host.options.size = size;
            minigames::Match& match =
                BeginQuiet(isAsync ? std::vector{minigames::kAsyncBattle} : std::vector<std::string>{});
            const float strip = minigames::LowestEdgeOfTheStrip();
            // Kills as high as enemies fly, and a hit on the ship at the top of its reach.
            Level().OnEnemyDestroyed({-2.4f, 6, 0}, 50);
            Level().OnEnemyDestroyed({1, 4.2f, 0}, 50);
            // Overwrites what the two kills earned, so that the hit leads to exactly 400. The
            // level is set to 1 below because at a higher one the hit would cost a level and no
            // "-100" would pop up.
            match.SetScore(500);
            Ship().GetObject().SetPosition({0, PlayerController::yBoundary, 0});
            Ship().level = 1;
            Ship().Damage(1);
            ASSERT_EQ(match.Score(), 400);
            EXPECT_LT(minigames::HighestPopUp(host), strip);
        }
    }
}

TEST_F(SpaceTest, TheHealthIsNotShownBesideTheHeartsOfAnAsynchronousBattle) {
    BeginQuiet({});
    EXPECT_EQ(host.TextOf("Health"), "3");
    BeginQuiet();
    EXPECT_FALSE(host.Shows("Health"));
}

TEST_F(SpaceTest, AFallingPowerUpGivesALevelOrAShieldToTheShipThatItMeets) {
    BeginQuiet();
    std::set<PowerUp> kinds;
    // The kind of a gift is drawn by chance, so drops go on until both kinds have been met, 30 at
    // the most. Level and shield are reset each time, or the effect of an earlier gift would be
    // taken for that of this one.
    for (int drop = 0; drop < 30 && kinds.size() < 2; ++drop) {
        Ship().level = 1;
        Ship().RemoveShield();
        const auto gift =
            engine::Instantiate(Level().powerUp, ShipPosition() + engine::kUp * 2.0f)->Get<PowerUpObject>();
        host.Step(2);
        // Kept in a copy because the reference turns empty once the ship has taken the gift, and
        // the checks come after that.
        const PowerUp kind = gift->powerUp;
        host.Until([&] { return !gift; }, 0.5);
        EXPECT_EQ(Ship().level, kind == PowerUp::levelUp ? 2 : 1);
        EXPECT_EQ(Ship().hasShield, kind == PowerUp::Shield);
        kinds.insert(kind);
    }
    // A std::set sorts by the value of the enumerators, so this order follows their declaration in
    // PowerUp.
    EXPECT_THAT(kinds, testing::ElementsAre(PowerUp::Shield, PowerUp::levelUp));
}

TEST_F(SpaceTest, ASettlingWaveFillsTheGridAndADiverReturnsToItsSlot) {
    BeginQuiet();
    SendWave(std::vector<int>(9, kScout), true);
    host.Wait(7);
    const auto enemies = Alive();
    ASSERT_EQ(enemies.size(), 9u);
    // Four slots to a row, 1.25 apart from x -2 to 1.75, and rows 0.75 apart going down. Index 3
    // therefore ends the first row, 4 begins the second at y 3, and 8 begins the third at 2.25.
    EXPECT_EQ(enemies[0]->Position(), Vec3(-2, 3.75f, 0));
    EXPECT_EQ(enemies[3]->Position(), Vec3(1.75f, 3.75f, 0));
    EXPECT_EQ(enemies[4]->Position(), Vec3(-2, 3, 0));
    EXPECT_EQ(enemies[8]->Position(), Vec3(-2, 2.25f, 0));

    Level().noAgrro[0] = 1;
    Ship().invincible = true;
    size_t dives = 0;
    // An attack need not send anyone below -2, so a single one proves nothing and only the sum
    // over twenty must be above zero. The diver is looked for after 0.9 seconds and must be back
    // in its slot 1.2 seconds later.
    for (int attack = 0; attack < 20; ++attack) {
        Level().Attack();
        host.Wait(0.9);
        const size_t divers =
            std::ranges::count_if(enemies, [](const auto& enemy) { return enemy->Position().y < -2; });
        EXPECT_LE(divers, 1u);
        dives += divers;
        host.Wait(1.2);
        for (const auto& enemy : enemies) {
            EXPECT_LT(glm::distance(enemy->Position(), enemy->Get<EnemyStill>()->gridPosition), 0.001f);
        }
    }
    EXPECT_GT(dives, 0u);
}

TEST_F(SpaceTest, AnEnemyShotOnItsWayToTheGridKeepsCirclingInItsNextLife) {
    BeginQuiet();
    SendWave({kScout, kRaider}, true);
    const Ref<Object> scout = Alive()[0];
    // Killed before it has reached its slot, the scout goes back to its pool while still bound for
    // the grid. The raider lives on and keeps the wave from being cleared.
    scout->Get<Enemy>()->Kill();
    SendWave({kScout}, false);
    ASSERT_TRUE(scout->IsActive());
    // Longer than the seven seconds in which a wave settles, so an order left over from its former
    // life would have parked the scout by now. Both places checked next, beyond 2 and below -4,
    // lie outside the grid.
    host.Wait(10);
    host.Until([&] { return scout->Position().x > 2; }, 6);
    host.Until([&] { return scout->Position().x < -4; }, 6);
    EXPECT_EQ(Alive().size(), 2u);
}

TEST_F(SpaceTest, AnEnemyThatAnEmptyPoolSkipsDoesNotHoldUpTheNextWave) {
    BeginQuiet();
    // An extra pool with no objects that refuses to make any. It stands behind the regular ones,
    // so the index kEnemyKinds in a wave asks for it and gets nothing.
    Level().enemiesPool.emplace_back(EnemyTemplate(kScout), Ref<Object>{}, 0,
                                     engine::ObjectPool::WhenEmpty::Refuse);
    SendWave({kEnemyKinds, kScout}, false);
    ASSERT_EQ(Alive().size(), 1u);
    Alive()[0]->Get<Enemy>()->Kill();
    // Killing the one enemy that appeared must clear the wave, and the next brings at least eight.
    // Had the skipped one been counted, the level would wait for it for ever.
    EXPECT_GE(Level().enemiesNumber, 8);

    // Also when the skipped one is the last that the wave waits for.
    Level().StopRoutines();
    // Without this, the number left by the wave before would satisfy the last check by itself.
    Level().enemiesNumber = 0;
    SendWave({kEnemyKinds}, false);
    EXPECT_GE(Level().enemiesNumber, 8);
}

TEST_F(SpaceTest, ClearedWavesBringNewOnesAndAPowerUpDropsByTheThirteenthKill) {
    BeginQuiet();
    Level().difficulty = LevelManager::kHardest;
    Level().SelectWave();
    int dryKills = 0;
    int longestDrought = 0;
    for (int kill = 0; kill < 150; ++kill) {
        host.Until([] { return !Alive().empty(); }, 1);
        ASSERT_LE(Level().enemiesNumber, 24);
        Alive()[0]->Get<Enemy>()->Kill();
        const auto gift = host.Find<PowerUpObject>();
        // Counts the kills since the last gift. Each gift is hidden at once, so that the next
        // search cannot find it again and the ship cannot take it. Twelve dry kills in a row are
        // allowed and the thirteenth must drop one; the equality also asks that such a longest run
        // really occurs.
        dryKills = gift ? 0 : dryKills + 1;
        if (gift) gift->GetObject().SetActive(false);
        longestDrought = std::max(longestDrought, dryKills);
    }
    EXPECT_EQ(longestDrought, 12);
}

TEST_F(SpaceTest, TheDrawPicksEasyOrNormalWavesByDifficulty) {
    BeginQuiet();
    for (const auto& [difficulty, lastEasyDraw] : {std::pair{1, 79}, {2, 19}}) {
        Level().difficulty = difficulty;
        // Compares addresses, so WavesFor must hand out the level's own list and not a copy. At
        // difficulty 1 draws up to 79 are easy and 80 is normal; at 2 the last easy draw is 19.
        EXPECT_EQ(&Level().WavesFor(lastEasyDraw), &Level().easyWaves);
        EXPECT_EQ(&Level().WavesFor(lastEasyDraw + 1), &Level().normalWaves);
    }
}

TEST_F(SpaceTest, AHealthBarShowsForThreeSecondsAndGoesWithItsEnemy) {
    BeginQuiet();
    SendWave({kCruiser, kScout}, false);
    const auto enemy = Alive()[0]->Get<Enemy>();
    const auto bar = enemy->HealthBar;
    enemy->Damage(10);
    host.Wait(2.9);
    EXPECT_TRUE(bar->frame->IsActive());
    EXPECT_FLOAT_EQ(bar->healthBar->size.x, 0.75f);
    host.Wait(0.2);
    EXPECT_FALSE(bar->frame->IsActive());
    enemy->Kill();
    host.Step();
    // The enemy outlives its death in the pool, so it can be killed twice. The second time must
    // not count: of two enemies one is left, the scout.
    enemy->Kill();
    EXPECT_FALSE(bar);
    EXPECT_EQ(Level().enemiesCounter, 1);
}

TEST_F(SpaceTest, TheBotShadowsThePlayerEvenAfterItIsToldToStop) {
    minigames::Match& match = BeginQuiet({});
    const auto bot = KUVSDK::KUVScoreSimulator::instance->botBehaviour.As<BotBehavior>();
    ASSERT_TRUE(bot);
    match.SetScore(500);
    std::set<int> scores;
    bot->currentScore = 200;
    bot->OnBotScoreChanged.Listen(*bot, [&](int score) {
        // Putting the bot back to 200 after each change makes every step start from the same
        // place. With the player at 500 it must then land on one value only, 150 above when it is
        // to win and 150 below when it is to lose.
        scores.insert(score);
        bot->currentScore = 200;
    });
    bot->StopSimulator();
    // An extra step ahead of the player, or one behind, whichever way its own steps go.
    for (const bool botWin : {true, false}) {
        bot->botWin = botWin;
        scores.clear();
        host.Wait(15);
        EXPECT_THAT(scores, testing::ElementsAre(botWin ? 650 : 350));
    }
}

TEST_F(SpaceTest, TheBotCanBeMadeInASceneWithoutALevel) {
    host.Start("space", {"SceneName=BotCheck"});
    host.Until([&] { return static_cast<bool>(host.Find<BotBehavior>()); }, 2);
}

TEST_F(SpaceTest, TheBotsModelScoresPowersUpAndCanLose) {
    BeginQuiet();
    const auto bot = engine::Instantiate(Level().bot)->Get<BotBehavior>();
    bot->hitChanceRate = 20;
    bot->powerUpChance = 200;
    bot->Initialize();
    int frames = 0;
    // Runs the model by hand, one call for each frame, until the bot switches itself off. The
    // limit of 6000 frames is 100 seconds, so a bot that never loses fails the check on the 63
    // seconds instead of hanging. For the first 240 frames its score must stay at zero.
    for (; bot->IsEnabled() && frames < 6000; ++frames) {
        bot->BotLogic();
        EXPECT_TRUE(frames > 4 * 60 || bot->currentScore == 0);
    }
    EXPECT_NEAR(frames / 60.0, 63, 3.5);
    EXPECT_EQ(bot->power, 6);
    EXPECT_GT(bot->currentScore, 2000);
}

TEST_F(SpaceTest, ThePhaseSpawnerWaitsThenGoesRoundItsKinds) {
    BeginQuiet();
    std::string spawned;
    const auto spawner = Object::Create("Spawner")->Add<EnemySpawner>();
    for (const char kind : {'a', 'b'})
        spawner->enemy.push_back({"Drone", [&spawned, kind](Ref<Object>) { spawned += kind; }});
    spawner->enemySpawnPoints.fill(spawner->GetObject());
    spawner->phaseMax = 2;
    spawner->timerInitValue = 1;
    host.Wait(2.9);
    EXPECT_EQ(spawned, "");
    host.Wait(2.6);
    // Two of a kind make a phase, then comes the next kind, and after the last one the first
    // again.
    EXPECT_EQ(spawned, "aabba");
}

TEST_F(SpaceTest, TheDragProbeFollowsTheFingerAndNamesItsContact) {
    // The probe writes into the health label, which an asynchronous battle does not show, so an
    // ordinary match is needed here.
    BeginQuiet({});
    const Ref<Object> probe = Object::Create("Probe");
    AddSensor(probe, kFallingLayer, 0.6f);
    probe->Add<Dragg>()->text = Level().healthTxt;
    host.Step();
    host.DragWorld({0, 0, 0}, ShipPosition(), 0.5);
    host.Step(2);
    EXPECT_EQ(host.TextOf("Health"), "Trigger");
}

}  // namespace
}  // namespace SpaceShooter

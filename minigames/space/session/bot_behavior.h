#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "sdk/bots/shadow_bot.h"

namespace SpaceShooter {

/// The simulated opponent. In a match it shadows the player's score. It also carries a model of a pilot who
/// fights wave after wave, which moves only when BotLogic is called.
class BotBehavior : public KUVSDK::ShadowBot {
public:
    /// The shadow and the model keep one total.
    int& currentScore = totalBotScore;

    // By difficulty, from 1. All but the scores are seconds.
    std::vector<float> wavesCooldown;
    std::vector<float> powerUpRate;
    std::vector<float> baseScores;
    std::vector<float> scoreRate;
    /// Over the bot's level.
    engine::Curve effectivness;
    float health = 3;
    /// Seconds in which it is safe after a hit.
    float hitChanceRate = 60;
    // In percent.
    float hitChance = 2;
    float powerUpChance = 30;
    float minSkew = 0.9f;
    float maxSkew = 1.1f;
    /// Kills between two rests.
    int restAfter = 10;
    int power = 1;
    int maxPower = 7;
    engine::Event<> botLost;

    // As given to Initialize.
    float scoreMultiplier = 1;
    int difficulty = 1;
    int botLevel = 1;
    float powerupScore = 0;

    void Initialize() { Initialize(2, 1, 1, 1, 100); }
    void Initialize(float delayTime, float multiplier, int difficultyLevel, int level, int powerUpPoints);
    /// The shadow runs on, since the player's result is not sent until it has reported completion.
    void StopSimulator() override {}
    void UpdateScore() { OnScoreChanged(currentScore); }
    /// One frame of the model.
    void BotLogic();

protected:
    float DrawPauseSeconds() override;
    int Step(KUVSDK::SyncBotScoreStatus kind) override;

private:
    float Tuned(const std::vector<float>& table) const { return table.at(difficulty - 1); }
    float Skewed(float seconds) const;
    /// Runs a cooldown down at the pilot's pace; true if it had already run out.
    bool CoolDown(float& seconds) const;
    void ModelScore();
    void ModelPower();
    void ModelHits();

    float scoreCooldown = 0;
    float powerUpCooldown = 0;
    float hitCheck = 0;
    float currentEffectivenes = 1;
    int restCouter = 0;
};

}  // namespace SpaceShooter

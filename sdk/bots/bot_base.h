#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "sdk/data/kuv_bot_data.h"

namespace KUVSDK {

/// The kind of one step of a bot's score.
enum class SyncBotScoreStatus { Extra, Lower, Exact };

/// A simulated opponent. Its routine reports its running total through OnScoreChanged and, on finding
/// `isGameOver` set, reports completion once: the player's final score is not sent until it has.
class BotBase : public engine::Component {
public:
    static constexpr int MinWindowsSize = 10;
    static constexpr int MaxWindowsSize = 20;
    // The shares of the three kinds of step, in percent.
    static constexpr int extraScoreProb = 40;
    static constexpr int lowerScoreProb = 50;
    static constexpr int exactScoreProb = 10;

    engine::Event<int> OnBotScoreChanged;
    engine::Event<> OnBotScoreCompleted;

    /// Shared with whoever passed it to Init.
    std::shared_ptr<KUVBotData> botData = std::make_shared<KUVBotData>();
    bool botWin = false;
    int curentPlayerScore = 0;
    /// The player's final score.
    int totalPlayerScore = 0;
    int windowSize = 0;
    int currentWindow = 0;
    int targetBotScore = 0;
    bool isGameOver = false;
    int totalBotScore = 0;
    float timeLeft = 0;

    void Init(bool win, std::shared_ptr<KUVBotData> data);
    virtual engine::Routine SimulateBotBehaviour() = 0;
    virtual void StartSimulator();
    virtual void StopSimulator() { simulation_.Stop(); }

    void OnScoreChanged(int score) { OnBotScoreChanged.Raise(score); }
    void OnScoreComplete() { OnBotScoreCompleted.Raise(); }
    void PlayerGameOver(int finalPlayerScore);
    static SyncBotScoreStatus GetRandomBotScoreSync();

protected:
    /// If `isGameOver` is set: reports completion, clears it, and returns true.
    bool CompleteIfGameOver();
    /// The last total that the player's game reported; 0 without a session.
    static int PlayerScore();

private:
    engine::Job simulation_;
};

}  // namespace KUVSDK

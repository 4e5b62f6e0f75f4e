/*
 * Keeps the state that simulated opponents share, and runs their routine as a single job. Init
 * comes before StartSimulator, since it sets the side, the target and the time. PlayerGameOver
 * only raises a flag, which the running routine answers through CompleteIfGameOver.
 */
#include "sdk/bots/bot_base.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "sdk/session/kuv_manager.h"

namespace KUVSDK {
namespace {

constexpr float kGraceSeconds = 5;

}  // namespace

void BotBase::Init(bool win, std::shared_ptr<KUVBotData> data) {
    botWin = win;
    if (data) botData = std::move(data);
    // Added before `timeLeft` is taken below, so 60 seconds of game give 65 in both.
    botData->TotalGameTime += kGraceSeconds;
    windowSize = engine::Random().Range(MinWindowsSize, MaxWindowsSize);
    engine::Log::Info("windowSize=>{}", windowSize);
    targetBotScore = engine::Random().Range(botData->MinBotScore[0], botData->MinBotScore[1]);
    isGameOver = false;
    timeLeft = botData->TotalGameTime;
}

void BotBase::StartSimulator() {
    // A second start replaces the running routine, so that two never report scores side by side.
    simulation_.Stop();
    simulation_ = Run(SimulateBotBehaviour());
}

void BotBase::PlayerGameOver(int finalPlayerScore) {
    totalPlayerScore = finalPlayerScore;
    isGameOver = true;
}

SyncBotScoreStatus BotBase::GetRandomBotScoreSync() {
    // With shares of 40, 50 and 10, a draw of 39 is Extra, 40 to 89 are Lower, and 90 is Exact.
    const int draw = engine::Random().Range(0, extraScoreProb + lowerScoreProb + exactScoreProb);
    if (draw < extraScoreProb) return SyncBotScoreStatus::Extra;
    return draw < extraScoreProb + lowerScoreProb ? SyncBotScoreStatus::Lower : SyncBotScoreStatus::Exact;
}

bool BotBase::CompleteIfGameOver() {
    if (!isGameOver) return false;
    OnScoreComplete();
    isGameOver = false;
    return true;
}

int BotBase::PlayerScore() {
    return KUVManager::Instance ? KUVManager::Instance->playerScore : 0;
}

}  // namespace KUVSDK

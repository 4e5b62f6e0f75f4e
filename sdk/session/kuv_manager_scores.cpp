// The part of KUVManager that starts the game and carries its scores and its result.

#include <algorithm>

#include "engine/core/time.h"
#include "sdk/bots/kuv_score_simulator.h"
#include "sdk/server/arena_manager.h"
#include "sdk/session/kuv_manager.h"
#include "sdk/ui/kuv_async_game_ui.h"
#include "sdk/ui/sdk_error_panel.h"

namespace KUVSDK {
namespace {

// The pause between two passes of StreamScore. Scores that come and go within one pause are never
// sent; the next pass sends just the latest.
constexpr float kScoreStreamSeconds = 1;
/// The spelling that the game server knows.
constexpr const char* kGameEndReason = "Tesing";

// Whole milliseconds since the manager's EPOCH, rounded down, so 1.9 ms counts as 1. It reads the
// wall clock, and startTime and ElapsedMilliseconds both rest on it, so their difference is a
// duration.
std::int64_t MillisecondsSinceEpoch() {
    return std::chrono::floor<std::chrono::milliseconds>(engine::Time::UtcNow() - KUVManager::EPOCH).count();
}

}  // namespace

// Hands the game the local player first and the remote players after it in their own order.
// Without a local player a default one takes the first place, so the remote players still begin at
// index 1.
void KUVManager::FireStartGameEvent() {
    engine::Log::Info("OnGameStarted==>Game Start::");
    std::vector<KUVPlayer> players{localPlayer.value_or(KUVPlayer{})};
    players.insert(players.end(), remotePlayers.begin(), remotePlayers.end());
    // Before the event, because a game may report its first score from inside it.
    startTime = MillisecondsSinceEpoch();
    StartGame.Raise(players, roomName);
}

void KUVManager::PlayGame() {
    StartGame.Raise({{.MobileNumber = "55555", .DisplayName = "KUV Test User1"},
                     {.MobileNumber = "55555", .DisplayName = "KUV Test User2"}},
                    "Room 1");
}

std::int64_t KUVManager::ElapsedMilliseconds() const {
    return MillisecondsSinceEpoch() - startTime;
}

// Raises an event for the overlay in an asynchronous battle. In a live battle it merely stores the
// score and makes sure that StreamScore runs, which does the sending.
void KUVManager::UpdateScore(int score) {
    // A bot battle sends its final score some seconds after the submit; that must still be the submitted one.
    if (finalScoreSubmitCount > 0) return;
    playerScore = score;
    if (gameConfig.IsAsyncBattle()) {
        AsyncScoreChangeEvent.Raise(score);
    } else {
        StartScoreSync();
    }
}

void KUVManager::StartScoreSync() {
    // The exchange sets the flag and returns its old value, so just the first call starts the
    // routine. StreamScore clears the flag when it ends.
    if (std::exchange(scoreSyncStarted, true)) return;
    engine::Log::Info("start sync score");
    scoreStream_ = Run(StreamScore());
}

engine::Routine KUVManager::StreamScore() {
    while (sdkState != SDKState::GameOver) {
        const bool isDue = sdkState == SDKState::Game && playerScore != lastSyncScore;
        // The last sent score moves on only after a successful submit, so a failed one is tried
        // again with whatever the score is by then: after 10 was sent and 30 failed, a score of 40
        // goes out next.
        if (isDue && arenaManager && arenaManager->SubmitScore(playerScore, ElapsedMilliseconds())) {
            lastSyncScore = playerScore;
        }
        co_await engine::RealSeconds(kScoreStreamSeconds);
    }
    scoreSyncStarted = false;
}

void KUVManager::OnLoseAsyncLive(int loseLivesCount) {
    if (asyncGameOverUI) asyncGameOverUI->OnLoseLife(loseLivesCount);
}

void KUVManager::SubmitResult(int finalScore) {
    // A game that the player has left may still run out of time or lives before its scene goes.
    if (hasQuit_) return;
    // Counted before any work, so a second call stops here and UpdateScore ignores scores from now
    // on.
    if (++finalScoreSubmitCount > 1) {
        SDKErrorPanel::Create()->SetMessage("SubmitResult Should not call more than once in a game .");
        return;
    }
    playerScore = finalScore;
    if (gameConfig.IsAsyncBattle()) {
        Transit(SDKState::Game, SDKState::GameOver);
    } else if (IsLocalBotBattle()) {
        Transit(SDKState::Game, SDKState::GameOver);
        // The final score is not sent from here. It goes out in OnBotScoreCompleted, once the bot
        // has finished its own score.
        KUVScoreSimulator::Create()->botBehaviour->PlayerGameOver(finalScore);
    } else {
        SendFinalScore();
    }
}

void KUVManager::SendFinalScore() {
    if (arenaManager) arenaManager->GameFinished(playerScore, kGameEndReason);
}

void KUVManager::GenerateBot(bool botWin) {
    const engine::Ref<BotBase> bot = KUVScoreSimulator::Create()->botBehaviour;
    bot->Init(botWin, botData);
    bot->OnBotScoreCompleted.Listen(*this, &KUVManager::OnBotScoreCompleted);
}

void KUVManager::UpdatBotScore(int score) {
    const KUVPlayer* bot = GetBot();
    // The total is stored only past these checks, so a score that came without a bot or a server
    // is not taken for a sent one.
    if (score == toatlBotScore || !bot || !arenaManager) return;
    toatlBotScore = score;
    arenaManager->SubmitBotScore(bot->ID, score, ElapsedMilliseconds());
}

void KUVManager::OnBotScoreCompleted() {
    // Stops listening first, so that a second completion cannot send the final score again.
    KUVScoreSimulator::Create()->botBehaviour->OnBotScoreCompleted.Remove(*this);
    SendFinalScore();
}

// Finds the first bot, or null. The pointer leads into remotePlayers, so use it before that list
// changes.
const KUVPlayer* KUVManager::GetBot() const {
    const auto bot = std::ranges::find_if(remotePlayers, &KUVPlayer::IsBot);
    return bot == remotePlayers.end() ? nullptr : &*bot;
}

void KUVManager::ShowAsyncGameResult(const std::function<void()>& sendScoreReq,
                                     const std::function<void()>& getHighScoreReq) {
    // The panel calls its first callback before its second, so the high score is requested before
    // this score is sent.
    asyncGameOverUI->ShowAsyncBattleResult(playerScore, getHighScoreReq, sendScoreReq);
}

void KUVManager::UpdateHighScore(int score) {
    asyncGameOverUI->UpdateHighScore(score);
}

}  // namespace KUVSDK

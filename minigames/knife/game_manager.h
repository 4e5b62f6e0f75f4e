#pragma once

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/scene_static.h"
#include "engine/core/template.h"

namespace KunaiThrow {

/// The state of the present match, and what the game keeps in the stored settings.
class GameManager {
public:
    static constexpr int kStagesPerBoss = 5;

    /// The shop's choice; empty until a shop has started.
    static inline engine::Template selectedKnifeTemplate;

    static bool isGameOver();
    static int score();
    static int Stage() { return *stage_; }
    static void SetStage(int stage);
    static bool IsBossStage() { return Stage() % kStagesPerBoss == 0; }

    static int Apple();
    static void SetApple(int count);
    static int HighScore();
    static void SetHighScore(int score);
    static int SelectedKnifeIndex();
    static void SetSelectedKnifeIndex(int index);
    /// Knife 0 always is.
    static bool IsKnifeUnlocked(int index);
    static void SetKnifeUnlocked(int index, bool unlocked);
    static bool Sound();
    static void SetSound(bool on);
    static bool Vibration();
    static void SetVibration(bool on);

    /// Now, when no readable time is stored.
    static engine::UtcTime NextGiftTime();
    static void SetNextGiftTime(engine::UtcTime time);
    static std::chrono::duration<double> RemendingTimeSpanForGift();
    static bool GiftAvalible() { return RemendingTimeSpanForGift().count() <= 0; }

    /// What the main camera sees, in world units; 0 without one.
    static float ScreenHeight();
    static float ScreenWidth();

private:
    static inline engine::SceneStatic<int> stage_{1};
};

}  // namespace KunaiThrow

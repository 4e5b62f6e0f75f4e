#include "minigames/soccer/scenes/presentation.h"

#include "framework/look/theme.h"

namespace SoccerStrike {

KUVSDK::GamePresentation Presentation() {
    return {
        .title = {"Soccer Strike", "الركلة الحرة"},
        .logo = "soccer/logo",
        .accent = look::kGreen,
        .tutorial = {{"soccer/tutorial_swipe",
                      {"Swipe from the ball to the spot you want to hit. A longer swipe flies higher.",
                       "اسحب من الكرة إلى المكان الذي تريد إصابته. السحبة الأطول ترفع الكرة أكثر."}},
                     {"soccer/tutorial_areas",
                      {"Beat the keeper. The top corners are worth the most.",
                       "تغلّب على الحارس. الزاويتان العلويتان تمنحان أعلى النقاط."}},
                     {"soccer/tutorial_bend",
                      {"Swipe sideways right after the kick to bend it. Hit the clock for 3 more seconds.",
                       "اسحب جانبًا بعد الركلة مباشرة لتغيّر مسارها. أصب الساعة لتكسب 3 ثوانٍ."}}},
        // The bot keeps at least one increase on its side of the player's score.
        .botData = {.Scores = {10, 30, 60, 90},
                    .TotalGameTime = 75,
                    .MinBotScore = {200, 600},
                    .botIncreaseAmount = 10,
                    .botDecreaseAmount = -20,
                    .minTimeSyncScore = 4,
                    .maxTimeSyncScore = 7},
        // The strip in the stands, below the bonus pill and over the goal's gain; the box on the grass
        // below the ball, where the hand that shows the swipe ends.
        .portraitNotices = {.offline = {engine::anchor::kTop, {0, -370}},
                            .pause = {engine::anchor::kBottom, {0, 140}}}};
}

}  // namespace SoccerStrike

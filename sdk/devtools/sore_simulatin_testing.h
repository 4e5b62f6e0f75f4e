#pragma once

#include "engine/ui/label.h"
#include "sdk/bots/kuv_score_simulator.h"

namespace KUVSDK {

/// Tries a bot from the keyboard: A scores, W and F begin again with a winning or a losing bot, S stops it.
class SoreSimulatinTesting : public engine::Component {
public:
    engine::Ref<KUVScoreSimulator> simulator;
    std::shared_ptr<KUVBotData> botData;
    engine::Ref<engine::Label> playerScoreText, botScoreText;

private:
    void OnStart() override;
    void OnFrame() override;

    void BotScoreUpdate(int score);
    void BeginAgain(bool botWin);

    int playerTotal_ = 0;
    int botTotal_ = 0;
};

}  // namespace KUVSDK

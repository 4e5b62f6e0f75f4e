/*
 * Turns JSON replies into bot profiles and into the odds that decide whether the bot wins.
 */
#include "sdk/data/bot_records.h"

#include "engine/core/random.h"
#include "sdk/data/json_view.h"

namespace KUVSDK {
namespace {

constexpr int kPercent = 100;

}  // namespace

BotProfile BotProfile::Parse(std::string_view text) {
    BotProfile profiles;
    for (const JsonView& entry : JsonView::Parse(text)["data"].Items()) {
        profiles.data.push_back({entry["name"].Text(), entry["id"].Text(), entry["image"].Text()});
    }
    return profiles;
}

KUVBotConfiguration KUVBotConfiguration::ParseOrDraw(std::string_view text) {
    const JsonView reply = JsonView::Parse(text);
    const JsonView data = reply["data"];
    KUVBotConfiguration configuration{reply["message"].Text(),
                                      reply["status"].Flag(),
                                      {data["skillRangeFrom"].Int(), data["skillRangeto"].Int(),
                                       data["winningProbability"].Int(), data["winningCertainty"].Int()}};
    // Without a good status only the two winning values are drawn; the skill range stays as it was
    // read.
    if (!configuration.status) {
        configuration.data.winningProbability = engine::Random().Range(0, kPercent);
        configuration.data.winningCertainty = engine::Random().Range(0, 2);
    }
    return configuration;
}

// A certainty of 1 settles it without a draw. Otherwise a higher probability makes the bot win
// less often: at 30, a draw of 29 loses and 30 wins.
bool KUVBotConfiguration::DrawBotWin() const {
    return data.winningCertainty == 1 || engine::Random().Range(0, kPercent) >= data.winningProbability;
}

}  // namespace KUVSDK

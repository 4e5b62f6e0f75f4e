#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "sdk/data/kuv_bot_data.h"
#include "sdk/host/current_config.h"
#include "sdk/ui/notice_spot.h"

namespace KUVSDK {

struct TutorialPage {
    /// The name of a square picture, best 720 pixels a side, without words.
    std::string picture;
    Wording caption;
};

/// What the SDK's pages need to know of the game they frame.
struct GamePresentation {
    Wording title;
    /// The name of a square emblem, best 600 pixels a side, without words.
    std::string logo;
    /// The colour of the light behind the emblem.
    engine::Color accent;
    std::vector<TutorialPage> tutorial;
    /// An asynchronous battle shows a clock instead of lives.
    bool asyncTimeBased = false;
    KUVBotData botData;
    /// Where the offline strip and the pause box go during play, for each orientation.
    NoticeSpots portraitNotices;
    NoticeSpots landscapeNotices;
};

}  // namespace KUVSDK

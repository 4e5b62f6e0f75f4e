// The part of KUVManager that asks the console whether the player may play, and play again.

#include "sdk/data/json_view.h"
#include "sdk/data/text.h"
#include "sdk/host/kuv_native_interface.h"
#include "sdk/session/console_call.h"
#include "sdk/session/kuv_manager.h"
#include "sdk/ui/kuv_loading_ui.h"
#include "sdk/ui/kuv_popup.h"

namespace KUVSDK {
namespace {

// The refusal popup's wording in one language, with the markup that goes to the popup along with
// it.
struct RefusalTexts {
    const char* title;
    const char* noLives;
    const char* noTries;
    const char* button;
    engine::Markup markup;
};

constexpr RefusalTexts kEnglishRefusal{"New Battle", "You dont have enough lives.",
                                       "You are Exceed your Tries", "Quit", engine::Markup::Literal};
// These letters are stored in the order in which they are drawn, as DisplayOrder tells the popup.
// New text must be stored the same way.
constexpr RefusalTexts kArabicRefusal{"ﺓﺪﻳﺪﺟ ﺔﻛﺮﻌﻣ", "ﺔﻴﻓﺎﻛ ﺕﻻﻭﺎﺣ ﻚﻳﺪﻟ ﺲﻴﻟ", "ﻚﺗﻻﻭﺎﺤﻣ ﺕﺯﻭﺎﺠﺗ ﺖﻧﺍ", "ﺝﻭﺮﺨﻟﺍ",
                                      engine::Markup::DisplayOrder};

// For contest 7 and player 42, the question "canjoin" gives api, contests, 7, canjoin, 42 and then
// 1, or 0 for a guest.
std::vector<std::string> ContestPath(const KUVGameConfig& config, const std::string& question) {
    return {"api", "contests", config.ContestId, question, config.Profile.id, config.IsGuest() ? "0" : "1"};
}

}  // namespace

void KUVManager::RequestValidateAttempts(std::function<void()> onFinish) {
    // The reply's body is not read: success alone runs onFinish, and after a failure it is not
    // called. It must not be empty, since it is called without a test.
    PostToConsole(*this, gameConfig, ContestPath(gameConfig, "attempts-validate"),
                  [onFinish = std::move(onFinish)](const std::string&) { onFinish(); });
}

void KUVManager::CanJoinNewBattleRequest() {
    // A tournament that is not a knockout sends no request; knockouts and battles outside
    // tournaments do.
    if (gameConfig.IsTournament && !gameConfig.IsKnockout) return;
    PostToConsole(*this, gameConfig, ContestPath(gameConfig, "canjoin"),
                  [this](const std::string& reply) { OnCanJoinSuccess(reply); });
}

void KUVManager::OnCanJoinSuccess(const std::string& res) {
    if (KUVLoadingUI::Instance) KUVLoadingUI::Instance->Hide();
    const JsonView reply = JsonView::Parse(res);
    // Both flags must be set. The counters are cleared before the rematch loads, so the new game
    // starts with a full pause budget.
    if (reply["status"].Flag() && reply["data"]["canJoin"].Flag()) {
        ResetGame();
        KUVNativeInterface::Instance->RematchLoadScene(gameConfig);
        return;
    }
    const RefusalTexts& texts = gameConfig.IsEnglish() ? kEnglishRefusal : kArabicRefusal;
    // The reason is searched as dumped JSON text, so a longer code that contains this word matches
    // too. Outside a knockout the same reason still gives the text about lives.
    const bool triesAreUp =
        gameConfig.IsKnockout && Contains(reply["data"]["reason"].Dump(), "MAXIMUM_ATTEMPT");
    popup->Show(
        texts.title, triesAreUp ? texts.noTries : texts.noLives, texts.button, [this] { Quit(); },
        texts.markup);
}

}  // namespace KUVSDK

#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "minigames/block/rules/game_mode.h"

namespace BlockBuilder {

/// A window that puts itself on the stack, so that it can be placed in a scene.
class UIScreen : public engine::Component {
protected:
    void OnCreate() override;
    void OnStart() override;
};

/// The menu. It makes TIMED the mode, which is thereby that of every tournament.
class MainScreen : public UIScreen {
public:
    void OnPlayButtonPressed();

private:
    void OnCreate() override;
};

/// The menu's buttons for the modes that GameInfo offers.
class SelectMode : public engine::Component {
public:
    engine::Ref<engine::Object> mainContent;

    /// "btn-classic".
    static std::string ButtonName(GameMode mode);

    void OnClassicButtonPressed() { Play(GameMode::CLASSIC); }
    void OnTimedButtonPressed() { Play(GameMode::TIMED); }
    void OnBlastButtonPressed() { Play(GameMode::BLAST); }
    void OnAdvanceButtonPressed() { Play(GameMode::ADVANCE); }
    void OnHexaButtonPressed() { Play(GameMode::CHALLENGE); }
    void OnCloseButtonPressed();

private:
    void OnCreate() override;
    static void Play(GameMode mode);
};

/// The menu's row of small buttons.
class OptionPanel : public engine::Component {
public:
    void OnSettingsButtonPressed();
    void OnShopButtonPressed();
    void OnSelectLanguageButtonPressed();
    void OnRateButtonPressed();
    void OnMessagesButtonPressed();
    void OnShareButtonPressed();
};

}  // namespace BlockBuilder

/*
 * Declares the mode menu, in which each mode button leads to one shared step that differs only in
 * the mode it is given.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "minigames/block/rules/game_mode.h"

namespace BlockBuilder {

/// The menu's buttons for the modes that GameInfo offers.
class SelectMode : public engine::Component {
public:
    // Searched by name on creation, so its buttons must be called what ButtonName returns.
    engine::Ref<engine::Object> mainContent;

    /// "btn-classic".
    static std::string ButtonName(GameMode mode);

    void OnClassicButtonPressed() { Play(GameMode::CLASSIC); }
    void OnTimedButtonPressed() { Play(GameMode::TIMED); }
    void OnBlastButtonPressed() { Play(GameMode::BLAST); }
    void OnAdvanceButtonPressed() { Play(GameMode::ADVANCE); }
    // The button called hexa starts CHALLENGE.
    void OnHexaButtonPressed() { Play(GameMode::CHALLENGE); }
    void OnCloseButtonPressed();

private:
    void OnCreate() override;
    static void Play(GameMode mode);
};

}  // namespace BlockBuilder

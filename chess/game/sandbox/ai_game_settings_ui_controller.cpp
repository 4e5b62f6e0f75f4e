/*
 * Ties the eight controls of a settings panel to fields of a ChessAIGameManager through pointers
 * to members, so that one Bind overload per kind of control serves both colours. On enabling, each
 * control is first filled from the manager and only then listened to, so filling it writes nothing
 * back; from then on, edits go straight into the manager. Disabling takes the listeners off, so
 * that the next enabling does not double them.
 */
#include "chess/game/sandbox/ai_game_settings_ui_controller.h"

#include <algorithm>

#include "chess/ai/chess_ai_factory.h"
#include "engine/core/parse_number.h"
#include "engine/core/scene.h"

namespace ChessEngine::Game {

std::vector<std::string> AIGameSettingsUIController::GetDerivedTypes() {
    return AI::ChessAIFactory().ClassNames();
}

void AIGameSettingsUIController::Bind(engine::Toggle& toggle, bool ChessAIGameManager::*setting) {
    toggle.SetOnQuietly(*aiGameManager.*setting);
    toggle.Changed.Listen(*this, [this, setting](bool on) { *aiGameManager.*setting = on; });
}

void AIGameSettingsUIController::Bind(engine::Dropdown& dropdown, std::string ChessAIGameManager::*setting) {
    dropdown.SetOptions(m_OptionTypes);
    const auto present = std::ranges::find(m_OptionTypes, *aiGameManager.*setting);
    // A class name that is not on the list leaves both the selection and the manager's setting as
    // they are.
    if (present != m_OptionTypes.end()) dropdown.Select(static_cast<int>(present - m_OptionTypes.begin()));
    dropdown.Changed.Listen(
        *this, [this, setting](int index) { *aiGameManager.*setting = m_OptionTypes.at(index); });
}

template <class Number>
void AIGameSettingsUIController::Bind(engine::InputField& field, Number ChessAIGameManager::*setting) {
    field.SetText(fmt::format("{}", *aiGameManager.*setting));
    // Text that yields no number leaves the manager's last value standing.
    field.Changed.Listen(*this, [this, setting](const std::string& text) {
        if (const std::optional<Number> value = engine::ParseNumber<Number>(text))
            *aiGameManager.*setting = *value;
    });
}

void AIGameSettingsUIController::OnEnable() {
    using Manager = ChessAIGameManager;
    if (!aiGameManager) aiGameManager = engine::Scene::Find<Manager>();
    // Filled before the dropdowns are bound, because they show this list and later use it to turn
    // a chosen index back into a class name.
    m_OptionTypes = GetDerivedTypes();
    Bind(*toggleWhiteAI, &Manager::enableWhiteAI);
    Bind(*whiteThinkTimeField, &Manager::whiteAIThinkTime);
    Bind(*whiteThinkDepthField, &Manager::whiteAIThinkDepth);
    Bind(*whiteAIDropdown, &Manager::whiteChessAI);
    Bind(*toggleBlackAI, &Manager::enableBlackAI);
    Bind(*blackThinkTimeField, &Manager::blackAIThinkTime);
    Bind(*blackThinkDepthField, &Manager::blackAIThinkDepth);
    Bind(*blackAIDropdown, &Manager::blackChessAI);
}

void AIGameSettingsUIController::OnDisable() {
    // Skips controls that are not set, whereas OnEnable dereferences all eight and so needs them
    // assigned.
    const auto release = [this](const auto&... controls) {
        ((controls ? controls->Changed.Remove(*this) : void()), ...);
    };
    release(toggleWhiteAI, whiteThinkTimeField, whiteThinkDepthField, whiteAIDropdown);
    release(toggleBlackAI, blackThinkTimeField, blackThinkDepthField, blackAIDropdown);
}

}  // namespace ChessEngine::Game

#pragma once

#include "chess/game/managers/chess_ai_game_manager.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace ChessEngine::Game {

/// A panel that changes a manager's computer players. A new class is used when the players are next created.
class AIGameSettingsUIController : public Component {
public:
    /// Found in the scene when empty.
    Ref<ChessAIGameManager> aiGameManager;
    Ref<engine::Toggle> toggleBlackAI;
    Ref<engine::InputField> blackThinkTimeField;
    Ref<engine::InputField> blackThinkDepthField;
    Ref<engine::Dropdown> blackAIDropdown;
    Ref<engine::Toggle> toggleWhiteAI;
    Ref<engine::InputField> whiteThinkTimeField;
    Ref<engine::InputField> whiteThinkDepthField;
    Ref<engine::Dropdown> whiteAIDropdown;

    /// The class names of all computer players.
    static std::vector<std::string> GetDerivedTypes();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Bind(engine::Toggle& toggle, bool ChessAIGameManager::*setting);
    void Bind(engine::Dropdown& dropdown, std::string ChessAIGameManager::*setting);
    template <class Number>
    void Bind(engine::InputField& field, Number ChessAIGameManager::*setting);

    std::vector<std::string> m_OptionTypes;
};

}  // namespace ChessEngine::Game

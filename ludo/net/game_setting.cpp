/*
 * Turns a GameSetting into bytes and back through one shared format, which pairs each field's name
 * in the record with its member. Since writing and reading use the same list, a field added there
 * takes part in both.
 */
#include "ludo/net/game_setting.h"

#include "ludo/gameplay/rules/records.h"
#include "wire/record.h"

namespace qo::ludo::networking {
namespace {

const wire::RecordFormat<GameSetting>& Format() {
    // Built on the first call and then reused. The strings belong to the record, so renaming a
    // member must not change them.
    static const wire::RecordFormat<GameSetting> format{
        "GameSetting",
        gameplay::kRecordLibrary,
        {{"m_UndoRollTime", &GameSetting::m_UndoRollTime},
         {"m_DiceRollTime", &GameSetting::m_DiceRollTime},
         {"m_PawnMoveTime", &GameSetting::m_PawnMoveTime},
         {"m_SlingShotTileIndices", &GameSetting::m_SlingShotTileIndices},
         {"m_SafeTileIndices", &GameSetting::m_SafeTileIndices},
         {"m_MaxPlayersCount", &GameSetting::m_MaxPlayersCount},
         {"m_TotalBotPlayersCount", &GameSetting::m_TotalBotPlayersCount},
         {"m_GameMode", &GameSetting::m_GameMode},
         {"m_GameType", &GameSetting::m_GameType}}};
    return format;
}

}  // namespace

std::string GameSetting::Debug() const {
    // The turn time shown is the dice time alone: GameSetting(15, 1, 2) gives "turn time 15 , game
    // mode 1, game type 2".
    return fmt::format("turn time {} , game mode {}, game type {}", m_DiceRollTime, m_GameMode, m_GameType);
}

wire::Bytes GameSetting::ToBytes() const {
    return Format().Write(*this);
}

std::optional<GameSetting> GameSetting::FromBytes(wire::ByteSpan bytes, std::string* refusal) {
    return Format().Read(bytes, refusal);
}

}  // namespace qo::ludo::networking

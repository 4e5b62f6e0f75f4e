#pragma once

#include <string_view>

#include "engine/audio/speaker.h"
#include "engine/core/object.h"
#include "ludo/gameplay/board/board_layout.h"

// What the builders of the table share.
namespace qo::ludo::gameplay::scene {

/// The canvases, from the back. The pawns have 2 and 3.
namespace order {
inline constexpr int kTable = 0;
inline constexpr int kHighlights = 1;
inline constexpr int kEffects = 4;
/// A hint about the table, under whatever opens over the table.
inline constexpr int kTableHint = 7;
inline constexpr int kConnection = 8;
inline constexpr int kScreens = 10;
inline constexpr int kNotices = 15;
inline constexpr int kTutorial = 30;
}  // namespace order

inline constexpr float kCellPixels = 67.5f;
inline constexpr float kPixelsPerUnit = kCellPixels / layout::kCellUnits;
/// With its frame.
inline constexpr float kBoardCells = 15.6f;
inline constexpr float kBoardPixels = kBoardCells * kCellPixels;

inline engine::Ref<engine::Speaker> AddSpeaker(engine::Ref<engine::Object> object,
                                               std::string_view clip = {}) {
    const engine::Ref<engine::Speaker> speaker = object->Add<engine::Speaker>();
    speaker->clip = engine::Sound(std::string(clip));
    return speaker;
}

}  // namespace qo::ludo::gameplay::scene

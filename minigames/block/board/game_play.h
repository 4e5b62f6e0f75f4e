#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/input/pointer_handler.h"
#include "minigames/block/board/block.h"
#include "minigames/block/board/shape_info.h"
#include "minigames/block/rules/game_mode.h"
#include "minigames/block/singleton.h"

namespace BlockBuilder {

class Timer;

/// The cells of one row or column, in order.
using Line = engine::Refs<Block>;

/// One game, from the first drag to its end. It lives on the play window.
class GamePlay : public Singleton<GamePlay>, public engine::PointerHandler, public engine::DragHandler {
public:
    /// What the windows' distances are measured in; also how far a dragged shape floats above the finger.
    static constexpr float kWorldUnitPixels = 192;

    /// Row by row.
    engine::Refs<Block> blockGrid;
    /// The one being dragged.
    engine::Ref<ShapeInfo> currentShape;
    /// The cell under its first square.
    engine::Ref<Block> hittingBlock;
    /// The cells it would cover.
    engine::Refs<Block> highlightingBlocks;
    int MoveCount = 0;
    /// The clearing effect of the shape that was placed last.
    int currentID = 0;
    /// Once that many are done, a game ends without the alert. Negative sets no limit.
    int MaxAllowedRescuePerGame = -1;
    int TotalRescueDone = 0;
    int TotalFreeRescueDone = 0;
    bool isHelpOnScreen = false;
    /// The mode's own timer. It is started only outside a tournament, which has the match clock.
    engine::Ref<Timer> timeSlider;
    engine::Sprite BombSprite;
    engine::Sound blockSelectSound, blockPlaceSound, blockNotPlacedSound, dealSound;
    engine::Sound lineClear1, lineClear2, lineClear3, lineClear4;
    engine::Sound bombPlaceSound, bombBlastSound, wipeSound;

    /// No move is waiting to be scored, and no cell to be cleared.
    bool IsSettled() const { return changesUnderWay_ == 0; }

    // Placing: game_play_placing.cpp.
    /// Highlights the cells that the dragged shape covers when its first square is on `cell`, if it fits.
    bool CanPlaceShape(const Block& cell);
    void SetHighLightImage();
    void StopHighlighting();
    void SetImageToPlacingBlocks();
    bool CanExistingBlocksPlaced(const engine::Refs<ShapeInfo>& shapes) const;
    bool CheckShapeCanPlace(const Block& cell, const ShapeInfo& shape) const;

    // Lines: game_play_lines.cpp.
    /// Scores the move that filled `placed`, and clears the lines that it completed.
    void CheckBoardStatus(const engine::Refs<Block>& placed);
    engine::Routine BreakAllCompletedLines(std::vector<Line> breakingRows, std::vector<Line> breakingColumns,
                                           int placingShapeBlockCount);
    engine::Routine BreakThisLine(Line breakingLine);
    /// Empty unless it is full.
    Line GetEntireRow(int rowID) const;
    Line GetEntireColumn(int columnID) const;

    // Bombs: game_play_bombs.cpp.
    /// Counts the bombs down, and adds one if the move of that number brings it.
    void UpdateBlockCount(int move);
    void PlaceAtRandomPlace();
    bool CheckRowForBombPlace(int rowIndex) const;
    void PlaceBombAtRow(int rowIndex);

    // The end, and help.
    void OnUnableToPlaceShape();
    void OnBombCounterOver();
    /// Costs a life in an asynchronous battle. Elsewhere, and with the last life, it ends the game, once.
    void OnGameOver();
    void CheckForHelp();
    void ShowBasicHelp();
    void OnHelpPopupClosed();

private:
    /// Moves and faults count only while Playing.
    enum class Phase { Playing, Faulted, Wiping, Over };

    void OnStart() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDragBegin(const engine::PointerEvent& event) override { OnDragStart(event); }
    void OnDragStart(const engine::PointerEvent& event);
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    bool IsDraggedBy(const engine::PointerEvent& event) const;
    /// Empty where it does not fit.
    engine::Refs<Block> CellsCovered(const Block& cell, const ShapeInfo& shape) const;
    /// For when the board has changed under a resting finger.
    void RefreshHighlight();
    engine::Routine Drop();
    void PlaceShape();
    void ReturnShape();

    Line Row(int rowID) const;
    Line EmptyCellsOf(int rowID) const;

    void StartModeTimer();
    void OnFault(GameOverReason reason);
    engine::Routine WipeBoard();
    void ShowGameOver();

    Phase phase_ = Phase::Playing;
    int changesUnderWay_ = 0;
    /// Empty once the finger has let go.
    std::optional<int> draggingTouch_;
};

}  // namespace BlockBuilder

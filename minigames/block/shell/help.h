#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "minigames/block/rules/game_mode.h"
#include "minigames/block/shell/dialogs.h"

namespace BlockBuilder {

/// Opens the window that explains a mode, the first time that it is played.
class InGameHelp : public engine::Component {
public:
    engine::Ref<engine::Object> helpObject;

    static bool IsDue(GameMode mode);

    void StartHelp();
    // The basics are left to the tournament's tutorial.
    void ShowBasicHelp() {}
    void StopHelp() {}
};

/// A help window. It tells the play controller when it has gone.
class HelpPopup : public Dialog {
    void OnDestroy() override;
};

/// A hand that keeps travelling from the first slot to the board.
class HelpClassic : public engine::Component {
public:
    /// Above the window's veil.
    static constexpr int kLiftedShapeSortOrder = 3;

    engine::Ref<engine::Object> handImage;
    engine::Vec2 firstPosition;
    engine::Vec2 secondPosition;

private:
    void OnCreate() override { Run(Demonstrate()); }
    void OnDestroy() override;
    engine::Routine Demonstrate();

    engine::Ref<engine::Canvas> liftedShape_;
};

}  // namespace BlockBuilder

#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/block/rules/previous_session_data.h"

namespace BlockBuilder {

/// One cell of the grid.
class Block : public engine::Component {
public:
    /// Row 0 is the top.
    int rowID = 0;
    int columnID = 0;
    /// By a square or a bomb.
    bool isFilled = false;
    engine::Ref<engine::Image> blockImage;
    int blockID = kNoShape;
    int bombCounter = 0;
    engine::Ref<engine::Label> txtCounter;
    bool isBomb = false;
    /// The clearing effects, one for each colour of square.
    std::vector<engine::Template> explosion;

    void SetHighlightImage(const engine::Sprite& sprite);
    /// Leaves alone a cell that has been filled since it was highlighted.
    void StopHighlighting();
    void SetBlockImage(const engine::Sprite& sprite, int shapeID);
    /// Fills it with a square of that shape of the active list.
    void ConvertToFilledBlock(int shapeID);
    /// An unknown `explosionID` clears it without an effect.
    void ClearBlock(int explosionID);

    void ConvertToBomb(int counterValue);
    void SetCounter(int counterValue);
    /// Tells the play controller when it has run out.
    void DecreaseCounter();
    void RemoveCounter();

private:
    void ShowPicture(const engine::Sprite& sprite, engine::Color color);
};

}  // namespace BlockBuilder

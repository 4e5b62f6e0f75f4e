#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace qo::ludo::tutorial {

/// A step of a tutorial that is gone through in order.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    engine::Event<> OnStepComplete;

    virtual void Show() = 0;
    virtual void Advance() = 0;
    virtual void Skip() = 0;
};

/// A step that is only a message, written to the log.
class TextTutorialStep : public ITutorialStep {
public:
    TextTutorialStep(std::string text, engine::Vec2 position)
        : message(std::move(text)), targetPosition(position) {}

    std::string message;
    engine::Vec2 targetPosition;

    void Show() override { engine::Log::Info("{}", message); }
    void Advance() override { OnStepComplete.Raise(); }
    void Skip() override { OnStepComplete.Raise(); }
};

}  // namespace qo::ludo::tutorial

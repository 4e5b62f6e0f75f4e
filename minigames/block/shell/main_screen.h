#pragma once

#include "engine/core/component.h"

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

}  // namespace BlockBuilder

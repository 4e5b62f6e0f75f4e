#pragma once

#include "engine/core/object.h"
#include "engine/device/device.h"
#include "sdk/scene/game_presentation.h"

/// The builders of the SDK's pages. Each adds one page, hidden, to a copy of the UI for one orientation.
namespace KUVSDK::pages {

/// One copy of the SDK's UI.
struct Copy {
    engine::Ref<engine::Object> root;
    engine::Orientation orientation;

    /// Whichever of the two suits this copy.
    template <class T>
    T Either(T portrait, T landscape) const {
        return orientation == engine::Orientation::Portrait ? portrait : landscape;
    }
    engine::Vec2 Either(engine::Vec2 portrait, engine::Vec2 landscape) const {
        return Either<engine::Vec2>(portrait, landscape);
    }
};

/// Where a page's component and its contents go.
struct Frame {
    /// Stays active, for the component.
    engine::Ref<engine::Object> holder;
    /// Hidden, with the backdrop.
    engine::Ref<engine::Object> panel;
};

Frame AddFrame(const Copy& copy, const std::string& name);

void AddSplash(const Copy& copy, const GamePresentation& game);
void AddTutorial(const Copy& copy, const GamePresentation& game);
void AddLobby(const Copy& copy, const GamePresentation& game);
void AddResult(const Copy& copy);
void AddAsyncPanel(const Copy& copy, const GamePresentation& game);
/// The popup, the pause box and the notification strip.
void AddNotices(const Copy& copy, const GamePresentation& game);
void AddLoader(engine::Ref<engine::Object> parent);
void RegisterNoticeTemplates();

}  // namespace KUVSDK::pages

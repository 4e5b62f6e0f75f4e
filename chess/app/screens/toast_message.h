#pragma once

#include <deque>

#include "chess/game/names.h"
#include "engine/ui/label.h"
#include "framework/singleton/auto_singleton_manager.h"

namespace ReDuzur {

/// Shows short notices one at a time, in the order they came.
class ToastMessage : public VTools::Singleton::AutoSingletonManager<ToastMessage> {
public:
    Ref<Object> root;
    Ref<engine::Label> message;
    /// Real seconds.
    float duration = 0.5f;

    void ShowToastMessage(std::string text);
    void ShowTurn(ChessColor turn) { ShowToastMessage(fmt::format("{} Player's Turn", ToString(turn))); }

private:
    Routine ShowQueuedMessages();

    std::deque<std::string> messages;
    bool isMessageActive = false;
};

}  // namespace ReDuzur

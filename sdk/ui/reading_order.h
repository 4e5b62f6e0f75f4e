#pragma once

#include "engine/core/object.h"
#include "engine/ui/box.h"
#include "sdk/host/current_config.h"

// The SDK's pages are built for a reader of English. These turn a part of a page round, once, when it
// starts, for a reader of Arabic, as LocalizeText picks its wording.
namespace KUVSDK {

/// Whether the session's texts are read from right to left, as its Arabic ones are.
inline bool ReadsRightToLeft() {
    return !CurrentConfig().IsEnglish();
}

/// Runs the children of its row the other way for a right-to-left reader: the first of them on the right.
class ReadingOrder : public engine::Component {
private:
    void OnStart() override {
        if (!ReadsRightToLeft()) return;
        for (const engine::Ref<engine::Object>& child : GetObject().Children()) child->SetSiblingIndex(0);
    }
};

/// Moves an object placed from its parent's centre to the mirror place for a right-to-left reader: a
/// picture beside its caption, the arrow that turns to the next page.
class ReadingSide : public engine::Component {
private:
    void OnStart() override {
        if (!ReadsRightToLeft()) return;
        engine::Box& box = engine::BoxOf(GetObject());
        box.SetOffset({-box.Offset().x, box.Offset().y});
    }
};

}  // namespace KUVSDK

#pragma once

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "sdk/host/current_config.h"

namespace KUVSDK {

/// Gives the label beside it its English or its Arabic wording, once, when it starts.
class LocalizeText : public engine::Component {
public:
    std::string englishLocalization;
    std::string arabicLocalization;

    explicit LocalizeText(Wording wording)
        : englishLocalization(std::move(wording.english)), arabicLocalization(std::move(wording.arabic)) {}

private:
    void OnStart() override {
        GetObject().Get<engine::Label>()->SetText(CurrentConfig().IsEnglish() ? englishLocalization
                                                                              : arabicLocalization);
    }
};

/// Gives `label` a LocalizeText.
inline void Localize(engine::Ref<engine::Label> label, Wording wording) {
    label->GetObject().Add<LocalizeText>(std::move(wording));
}

}  // namespace KUVSDK

#pragma once

#include "engine/core/template.h"
#include "minigames/knife/dialogs/dialog.h"

namespace KunaiThrow {

/// What becomes of the present dialog when another is shown.
enum class DialogShow { DONT_SHOW_IF_OTHERS_SHOWING, REPLACE_CURRENT, STACK, SHOW_PREVIOUS, OVER_CURRENT };

/// Makes dialogs, and brings the one before back when the present one closes.
class DialogController : public engine::Component {
public:
    static inline engine::Ref<DialogController> instance;

    /// Each builds an object with a Dialog.
    std::map<DialogType, engine::Template> baseDialogs;
    engine::Ref<Dialog> current;
    /// The latest last.
    engine::Refs<Dialog> dialogs;
    engine::Event<> onDialogsOpened;
    /// The last one has closed.
    engine::Event<> onDialogsClosed;

    /// A new dialog; throws for a type that has no template.
    engine::Ref<Dialog> GetDialog(DialogType type);
    void ShowDialog(int type) {
        ShowDialog(static_cast<DialogType>(type), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    }
    void ShowDialog(DialogType type, DialogShow option) { ShowDialog(*GetDialog(type), option); }
    void ShowDialog(Dialog& dialog, DialogShow option);
    void ShowYesNoDialog(std::string title, std::string content, std::function<void()> onYesListener,
                         std::function<void()> onNoListenter, DialogShow option);
    void CloseCurrentDialog();
    void CloseDialog(DialogType type);
    bool IsDialogShowing() const { return static_cast<bool>(current); }
    bool IsDialogShowing(DialogType type) const { return current && current->dialogType == type; }

private:
    void OnCreate() override { instance = this; }

    void OnOneDialogClosed(Dialog& dialog);
};

}  // namespace KunaiThrow

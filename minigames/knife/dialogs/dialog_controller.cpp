/*
 * Keeps the open dialogs in a list, with `current` as the one in front. ShowDialog adds a dialog
 * and listens for its closing; OnOneDialogClosed then takes it out and either shows the last one
 * left or reports that none is.
 */
#include "minigames/knife/dialogs/dialog_controller.h"

namespace KunaiThrow {

engine::Ref<Dialog> DialogController::GetDialog(DialogType type) {
    const auto dialog = engine::Instantiate(baseDialogs.at(type), GetObject())->Get<Dialog>();
    dialog->dialogType = type;
    return dialog;
}

void DialogController::ShowDialog(Dialog& dialog, DialogShow option) {
    if (current && option == DialogShow::DONT_SHOW_IF_OTHERS_SHOWING) {
        // The refused dialog has already been built, so it has to be destroyed here.
        dialog.GetObject().Destroy();
        return;
    }
    if (current && option == DialogShow::STACK) current->Hide();
    // Close reaches OnOneDialogClosed before it returns, so `current` may only be set after this.
    if (current && option == DialogShow::REPLACE_CURRENT) current->Close();

    current = dialog;
    // One that is brought back is still listed and listened to; adding it again would leave a
    // second entry.
    if (option != DialogShow::SHOW_PREVIOUS) {
        dialog.onDialogClosed.Listen(*this, &DialogController::OnOneDialogClosed);
        dialogs.push_back(dialog);
    }
    dialog.Show();
    onDialogsOpened.Raise();
}

void DialogController::OnOneDialogClosed(Dialog& dialog) {
    // One that closes beneath the present one must not be brought back later.
    std::erase_if(dialogs, [&dialog](const auto& open) { return !open || open == &dialog; });
    // One that closed beneath the present dialog changes nothing on screen.
    if (current != &dialog) return;
    current = {};
    if (dialogs.empty()) {
        onDialogsClosed.Raise();
    } else {
        ShowDialog(*dialogs.back(), DialogShow::SHOW_PREVIOUS);
    }
}

void DialogController::ShowYesNoDialog(std::string title, std::string content,
                                       std::function<void()> onYesListener,
                                       std::function<void()> onNoListenter, DialogShow option) {
    // The YesNo template must build a YesNoDialog with both title and message, since all are used
    // unchecked.
    YesNoDialog& dialog = *GetDialog(DialogType::YesNo).As<YesNoDialog>();
    dialog.title->SetText(std::move(title));
    dialog.message->SetText(std::move(content));
    dialog.onYesClick = std::move(onYesListener);
    dialog.onNoClick = std::move(onNoListenter);
    ShowDialog(dialog, option);
}

void DialogController::CloseCurrentDialog() {
    if (current) current->Close();
}

void DialogController::CloseDialog(DialogType type) {
    // Looks only at the dialog in front; one of this type hidden beneath it stays.
    if (IsDialogShowing(type)) current->Close();
}

}  // namespace KunaiThrow

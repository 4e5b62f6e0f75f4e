/*
 * Keeps a selected index and shows its text, while the open list lives on a canvas of its own.
 * Choosing, replacing the options or disabling the control destroys that canvas.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr int kAboveAllElse = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    if (selected_ >= std::ssize(options_)) selected_ = 0;
    ShowCaption();
}

void Dropdown::Select(int index) {
    Close();
    // With no options the upper limit is -1, and the outer max still gives 0.
    index = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    if (std::exchange(selected_, index) == index) return;
    ShowCaption();
    Changed.Raise(index);
}

void Dropdown::OnActivate() {
    if (openList_ || options_.empty() || !buildList) return;
    openList_ = AddCanvas("Dropdown-List", kAboveAllElse);
    // Added before the rows, so they lie above it and taps that miss them close the list. The
    // qualified name is needed because Control::OnClick hides the free function.
    engine::OnClick(AddFillingBox(openList_, "Dropdown-Outside"), *this, [this] { Close(); });
    buildList(openList_, *this);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::ShowCaption() {
    if (caption) caption->SetText(options_.empty() ? "" : options_[selected_]);
}

void Dropdown::Close() {
    if (const Ref<Object> list = std::exchange(openList_, {})) list->Destroy();
}

}  // namespace engine

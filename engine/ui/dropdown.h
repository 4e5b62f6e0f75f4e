#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace engine {

/// One choice out of a list that opens on a click.
class Dropdown : public Control {
public:
    Ref<Label> caption;
    /// Builds the open list under the given object, which is above all else; a row calls Select.
    std::function<void(Ref<Object>, Dropdown&)> buildList;

    /// Raised for every change, by a tap or by Select.
    Event<int> Changed;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Selected() const { return selected_; }
    /// Also closes the list.
    void Select(int index);

private:
    void OnActivate() override;
    void OnEnable() override { ShowCaption(); }
    void OnDisable() override;
    void ShowCaption();
    void Close();

    std::vector<std::string> options_;
    int selected_ = 0;
    Ref<Object> openList_;
};

}  // namespace engine

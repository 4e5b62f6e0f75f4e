#pragma once

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/console/console.h"

namespace VFramework {

/// The window of a Console. Only the lines in sight have a label, so a long log costs no more than a short
/// one.
class ConsoleWindow : public engine::Component {
public:
    /// A new root object, above all else.
    static engine::Ref<engine::Object> Open(Console& console);

private:
    /// A log that is listed, and where; distances are from the top of the list.
    struct Line {
        size_t log = 0;
        float top = 0;
        float bottom = 0;
    };
    /// What the places of the lines depend on.
    struct Format {
        bool collapse = false;
        bool showStackTrace = false;
        float width = 0;

        bool operator==(const Format&) const = default;
    };

    void OnFrame() override;
    void BuildList();
    void BuildControls();
    void Clear();
    void ForgetLines();
    void MeasureNewLogs();
    void ShowLinesInSight();
    std::string TextOf(const Console::Log& log) const;
    float ListHeight() const { return lines.empty() ? 0 : lines.back().bottom; }
    float ScrollRange() const;

    engine::Ref<Console> console;
    engine::Ref<engine::ScrollView> list;
    Format format;
    size_t measuredLogs = 0;
    std::vector<Line> lines;
    /// By the index of the line.
    std::map<size_t, engine::Ref<engine::Object>> labels;
};

}  // namespace VFramework

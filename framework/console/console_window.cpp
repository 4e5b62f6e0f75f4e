/*
 * Builds the console's window and keeps its list of logs in step with the Console. Each frame
 * first measures the logs that are new and appends their places, then gives labels to the lines
 * near the visible part and destroys the labels that have left it. A change of options or width,
 * or a log that has shrunk, drops all places and measures from the start. Options, window offset
 * and scroll position are kept in the Console, so they outlast the window.
 */
#include "framework/console/console_window.h"

#include <charconv>

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "framework/look/look.h"

namespace VFramework {

namespace {

using engine::BoxOf;
using engine::Margins;
using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace anchor = engine::anchor;

constexpr int kSortOrder = 123456;
constexpr float kMargin = 20;
constexpr float kBarHeight = look::kTouchSize;
constexpr float kLineGap = 14;

/// The text of a control, and what the title bar says while it is held.
struct ControlLabel {
    const char* text;
    const char* tooltip;
};
constexpr ControlLabel kClearLabel{"Clear", "Clear the contents of the console."};
constexpr ControlLabel kCollapseLabel{"Collapse", "Hide repeated messages."};
constexpr ControlLabel kStackTraceLabel{"StackTrace", "Show Stacktrace for each log."};
constexpr const char* kTitle = "Console";

engine::Color ColorOf(engine::Log::Level type) {
    if (type == engine::Log::Level::Info) return engine::kWhite;
    return engine::Color::Hex(type == engine::Log::Level::Warning ? 0xFFEB04 : 0xFF0000);
}

/// Logs use tags as dark as navy and black, which could not be read on the window.
std::string WithLegibleColors(std::string text) {
    constexpr std::string_view kTag = "<color=#";
    constexpr size_t kDigits = 6;
    constexpr std::uint32_t kChannelTopBits = 0x808080;
    constexpr float kDarkest = 0.28f;
    for (size_t at = text.find(kTag); at != text.npos; at = text.find(kTag, at)) {
        at += kTag.size();
        const char* digits = text.data() + at;
        std::uint32_t rgb = 0;
        // Parsing stops at the first character that is no hex digit, so a short or malformed code
        // stays as it is. Of an eight-digit code only the first six digits are read and replaced.
        if (text.size() - at < kDigits ||
            std::from_chars(digits, digits + kDigits, rgb, 16).ptr != digits + kDigits)
            continue;
        const engine::Color color = engine::Color::Hex(rgb);
        // Navy, 000080, has a brightness of about 0.055 and becomes 8080c0. The shift halves each
        // channel, and the bit that falls into the next channel lands where the mask sets a 1
        // anyway, so channels do not mix.
        const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        // Halfway to white.
        if (brightness < kDarkest)
            text.replace(at, kDigits, fmt::format("{:06x}", rgb >> 1 | kChannelTopBits));
    }
    return text;
}

// Shared by measuring and by the labels; if the two differed, the measured heights would not fit
// the text.
engine::TextStyle LineStyle() {
    return {
        .size = 34, .align = engine::Align::Left, .verticalAlign = engine::VerticalAlign::Top, .shrinkTo = 1};
}

/// Drags its parent, but never so far that it could not be reached again.
class TitleBar : public engine::Component, public engine::DragHandler {
public:
    Ref<Console> console;

    void OnDrag(const engine::PointerEvent& drag) override {
        const Vec2 reach = engine::Screen::Size() - 2 * kBarHeight;
        // Upwards the window moves by no more than kMargin, the gap it starts with, so the title
        // bar at its top stays within reach. With a bar height of 100, a screen 1000 wide lets it
        // go 800 to either side.
        const Vec2 offset = glm::clamp(console->windowOffset + drag.delta, -reach, Vec2{reach.x, kMargin});
        console->windowOffset = offset;
        BoxOf(GetObject().Parent()).SetOffset(offset);
    }
};

void ExplainWhileHeld(Ref<engine::Control> control, const ControlLabel& label, Ref<engine::Label> title) {
    control->StateChanged.Listen(*title,
                                 [=] { title->SetText(control->IsPressed() ? label.tooltip : kTitle); });
}

}  // namespace

Ref<Object> ConsoleWindow::Open(Console& console) {
    const Ref<Object> canvas = engine::AddCanvas("ConsoleCanvas", kSortOrder);
    const Ref<Object> card = look::Card(look::SafeArea(canvas), "ConsoleWindow", engine::Screen::Size())
                                 .Fill(Margins::All(kMargin));
    BoxOf(card).SetOffset(console.windowOffset);

    const Ref<ConsoleWindow> window = card->Add<ConsoleWindow>();
    window->console = console;
    window->BuildList();
    window->BuildControls();
    window->MeasureNewLogs();
    // The list takes its position as a fraction of the range, which is known only after measuring:
    // a kept distance of 300 in a range of 1200 gives 0.25. A list that fits its view has a range
    // of 0 and must not be divided by.
    if (window->ScrollRange() > 0) window->list->SetPosition(console.scrollPosition / window->ScrollRange());
    return canvas;
}

void ConsoleWindow::BuildList() {
    const Margins margins{kMargin, kBarHeight + 2 * kMargin, kMargin, kBarHeight};
    const Ref<Object> well = look::Plate(GetObject(), "Well", engine::Screen::Size()).Fill(margins);
    list = engine::AddFillingBox(well, "Logs", Margins::All(kMargin))->Add<engine::ScrollView>();
    list->content =
        BoxOf(engine::AddBox(list->GetObject(), "Lines", {})).SetPivot(anchor::kTop).Place(anchor::kTop);
}

void ConsoleWindow::BuildControls() {
    const auto title =
        look::Heading(GetObject(), kTitle, {900, kBarHeight}).Named("TitleBar").Dock(anchor::kTop);
    title->takesTaps = true;
    title.Root()->Add<TitleBar>()->console = console;

    const Ref<Object> row =
        look::Area(GetObject(), "Controls", {980, kBarHeight}).Dock(anchor::kBottom, {0, kMargin});
    const auto clear = look::AlertButton(row, "Button-Clear", kClearLabel.text, {240, kBarHeight});
    ExplainWhileHeld(clear.Dock(anchor::kLeft).OnClick(*this, [this] { Clear(); }), kClearLabel, title);

    const auto addToggle = [&](const ControlLabel& label, bool Console::*option, float fromRight) {
        const auto toggle =
            look::ChoiceTile(row, std::string("Toggle-") + label.text, label.text, {340, kBarHeight});
        toggle.Dock(anchor::kRight, {fromRight, 0})->SetOn(*console.*option);
        // Storing the option is enough: the next MeasureNewLogs finds a different format and lays
        // the list out again.
        toggle->Changed.Listen(*console, [owner = console, option](bool on) { *owner.*option = on; });
        ExplainWhileHeld(toggle, label, title);
    };
    // Two tiles of 340 and a gap of 30 take 710 of the row's 980, which leaves 30 beside the Clear
    // button's 240.
    addToggle(kCollapseLabel, &Console::collapse, 370);
    addToggle(kStackTraceLabel, &Console::showStackTrace, 0);
}

void ConsoleWindow::OnFrame() {
    if (!console) return;
    // Must come first: it drops lines whose logs are gone, and showing a line looks its log up by
    // index.
    MeasureNewLogs();
    ShowLinesInSight();
}

void ConsoleWindow::Clear() {
    console->logs.clear();
    // Done at once, because the size check in MeasureNewLogs would miss the clearing if as many
    // new logs had arrived by then.
    ForgetLines();
    list->SetPosition(0);
}

void ConsoleWindow::ForgetLines() {
    lines.clear();
    measuredLogs = 0;
    for (const auto& [line, label] : std::exchange(labels, {})) label->Destroy();
}

void ConsoleWindow::MeasureNewLogs() {
    const std::vector<Console::Log>& logs = console->logs;
    const Format wanted{console->collapse, console->showStackTrace, BoxOf(list->GetObject()).Size().x};
    // The exchange stands first so that the new format is stored in any case. Fewer logs than were
    // measured means that they were cleared elsewhere.
    if (std::exchange(format, wanted) != wanted || logs.size() < measuredLogs) ForgetLines();

    for (size_t i = std::exchange(measuredLogs, logs.size()); i < logs.size(); ++i) {
        // Compares neighbours only, so A A B A is listed as A B A.
        if (format.collapse && i > 0 && logs[i].message == logs[i - 1].message) continue;
        const engine::TextLayout layout(TextOf(logs[i]), engine::Markup::Rich, LineStyle(),
                                        {format.width, 0});
        // Each line starts where the last one ends: texts 40 and 80 high give 0 to 54 and 54 to
        // 148. Bottoms therefore ascend, which the binary search in ShowLinesInSight relies on.
        lines.push_back({i, ListHeight(), ListHeight() + layout.Size().y + kLineGap});
    }
    list->content->SetSize({format.width, ListHeight()});
}

void ConsoleWindow::ShowLinesInSight() {
    const float viewHeight = BoxOf(list->GetObject()).Size().y;
    console->scrollPosition = list->Position() * ScrollRange();
    // A little more on either side, for what this frame's scrolling has yet to bring in.
    const float top = console->scrollPosition - viewHeight / 2;
    // A view 600 high, scrolled to 1000, gets labels for what lies between 700 and 1900.
    const float bottom = console->scrollPosition + viewHeight * 3 / 2;

    auto stale = std::exchange(labels, {});
    for (auto line = std::ranges::lower_bound(lines, top, {}, &Line::bottom);
         line != lines.end() && line->top < bottom; ++line) {
        const auto index = static_cast<size_t>(line - lines.begin());
        // Moves a label that is still needed back from `stale`. If there is none, extract gives an
        // empty node, nothing is inserted, and a new label is made below. What remains in `stale`
        // has gone out of sight.
        if (labels.insert(stale.extract(index)).inserted) continue;

        const Console::Log& log = console->logs[line->log];
        labels[index] =
            engine::AddBox(list->content->GetObject(), "Line", {format.width, line->bottom - line->top});
        BoxOf(labels[index]).SetPivot(anchor::kTop).Place(anchor::kTop, {0, -line->top});
        const Ref<engine::Label> label = labels[index]->Add<engine::Label>("", LineStyle());
        label->SetText(TextOf(log), engine::Markup::Rich);
        label->color = ColorOf(log.type);
    }
    for (const auto& [line, label] : stale) label->Destroy();
}

std::string ConsoleWindow::TextOf(const Console::Log& log) const {
    return WithLegibleColors(format.showStackTrace ? log.message + "\n" + log.stackTrace : log.message);
}

float ConsoleWindow::ScrollRange() const {
    return std::max(ListHeight() - BoxOf(list->GetObject()).Size().y, 0.0f);
}

}  // namespace VFramework

/*
 * Plays a list of tweens in steps by their order. Init rewinds all of them and starts order 0.
 * Execute plays the entries of the current order and then advances currentOrder, so between steps
 * it names the order that comes next. When an entry marked isNext finishes, OnTweenFinished calls
 * Execute again, until currentOrder passes lastOrder and the callback is told.
 */
#include "framework/tween/screen_transition.h"

#include "engine/core/random.h"

namespace VTools::Tween {

namespace {

std::string NewGuid() {
    const std::uint64_t high = engine::Random().Bits();
    // Zero padding guarantees the 32 digits that the fixed offsets below rely on.
    const std::string hex = fmt::format("{:016x}{:016x}", high, engine::Random().Bits());
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4),
                       hex.substr(16, 4), hex.substr(20));
}

void Rewind(const ScreenTransition::TweenInfo& entry) {
    if (!entry.tween) return;
    entry.tween->SetEnabled(false);
    entry.tween->SetCurrentValueToStart();
    if (entry.disabledAtStart) entry.tween->GetObject().SetActive(false);
}

}  // namespace

void ScreenTransition::Init() {
    for (TweenInfo& entry : tweensOnActivate) {
        // Needed before SetCurrentOrder, because Execute captures the guid for the finish
        // listener.
        entry.guid = NewGuid();
        Rewind(entry);
    }
    SetCurrentOrder(0);
}

void ScreenTransition::InitGroup(int order) {
    for (const TweenInfo& entry : GroupAt(order)) Rewind(entry);
    lastOrder = GetLastOrderInGroup(order).value_or(lastOrder);
}

void ScreenTransition::Deactivate() {
    for (const TweenInfo& entry : tweensOnActivate) {
        if (entry.tween) entry.tween->SetEnabled(false);
    }
}

void ScreenTransition::SetCurrentOrder(int order) {
    currentOrder = order;
    if (const std::optional<int> last = GetLastOrderInGroup(order)) {
        lastOrder = *last;
        Execute();
    }
}

// With orders 0, 0, 1, 2, 5, 6, GroupAt(0) spans the first four entries and GroupAt(5) the last
// two, while GroupAt(3) is empty because the first order not below 3 is 5.
std::span<const ScreenTransition::TweenInfo> ScreenTransition::GroupAt(int order) const {
    const auto end = tweensOnActivate.end();
    const auto first = std::ranges::find_if(tweensOnActivate,
                                            [order](const TweenInfo& entry) { return entry.order >= order; });
    if (first == end || first->order != order) return {};
    auto next = first + 1;
    while (next != end && (next->order == order || next->order <= (next - 1)->order + 1)) ++next;
    return {first, next};
}

std::optional<int> ScreenTransition::GetLastOrderInGroup(int order) const {
    const std::span<const TweenInfo> group = GroupAt(order);
    return group.empty() ? std::nullopt : std::optional(group.back().order);
}

void ScreenTransition::FindAllTweens() {
    const engine::Refs<Tweener> tweens = GetObject().GetAllInChildren<Tweener>(engine::Among::All);
    if (tweens.empty()) return;
    // Discards whatever orders, flags and listeners were set; the new entries have no guid until
    // Init.
    tweensOnActivate.clear();
    for (const engine::Ref<Tweener>& tween : tweens) tweensOnActivate.push_back({tween});
}

void ScreenTransition::Execute() {
    // Copies throughout, because a listener may change the list or the callback.
    if (lastOrder < currentOrder) {
        // With orders 0 and 1 this is reached at currentOrder 2 and lastOrder 1, so an entry of
        // the last order needs isNext too for the group to be reported.
        if (const auto report = callback) report(lastOrder);
        return;
    }
    for (const TweenInfo& entry : std::vector(tweensOnActivate)) {
        if (entry.order != currentOrder || !entry.tween) continue;
        if (entry.disabledAtStart) entry.tween->GetObject().SetActive(true);
        entry.tween->ResetToBeginning();
        entry.tween->PlayForward();
        entry.tween->SetEnabled(true);
        // The listener finds its entry by guid, since the list may have changed by the time the
        // tween ends.
        entry.tween->SetOnFinished(
            *this, [this, guid = entry.guid] { OnTweenFinished(guid); }, /*oneShot=*/false);
    }
    ++currentOrder;
}

void ScreenTransition::OnTweenFinished(const std::string& guid) {
    const auto found = std::ranges::find(tweensOnActivate, guid, &TweenInfo::guid);
    if (found == tweensOnActivate.end()) return;
    const TweenInfo entry = *found;
    if (entry.onFinished) entry.onFinished();
    if (entry.isNext) Execute();
}

}  // namespace VTools::Tween

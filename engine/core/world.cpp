/*
 * Drives the life of the object tree. It holds scenes and subtrees inactive while they are built,
 * runs the start and repeated steps of components, announces pause, focus and quit, and frees what
 * is doomed. RunStarts puts components into the step lists, and RunStep takes them out again.
 * Destruction has two phases: End runs the last steps of every component concerned, and only then
 * does DestroyDoomed free anything.
 */
#include "engine/core/internal/world.h"

#include <algorithm>

namespace engine {

World& World::Get() {
    // Never deleted, so it is still valid while other static objects are destroyed at exit.
    static auto* world = new World;
    return *world;
}

void World::BuildScene(FunctionRef<void()> build) {
    building_ = true;
    Log::Guard(build);
    building_ = false;

    // Every root is released and all activity spread before the first CatchUp, so that a component
    // reacting there finds the whole scene in its final state and not half of it.
    const Refs<Object> held = std::exchange(heldRoots_, {});
    for (const Ref<Object>& object : held) object->underConstruction_ = false;
    Refs<Component> affected;
    for (const auto& root : roots) root->SpreadActivity(affected);
    // Those that the builder went on to put under an object kept from an earlier scene.
    for (const Ref<Object>& object : held) object->SpreadActivity(affected);
    for (const Ref<Component>& component : affected) component->CatchUp();
}

// Gathers the roots that BuildScene releases once its builder has returned.
void World::HoldIfBuilding(Object& root) {
    if (!building_ || root.activeInHierarchy_) return;
    root.underConstruction_ = true;
    heldRoots_.push_back(root);
}

void World::BuildSubtree(Object& object, FunctionRef<void()> build) {
    // The earlier value is kept because builds nest: an object that HoldIfBuilding already holds
    // must stay held after this build, until BuildScene lets it go.
    const bool wasHeld = std::exchange(object.underConstruction_, true);
    object.RefreshActivity();
    try {
        build();
    } catch (...) {
        // A failed build skips the release below, so the half-filled object is destroyed with its
        // hold still in place.
        object.Destroy();
        throw;
    }
    object.underConstruction_ = wasHeld;
    object.RefreshActivity();
}

void World::RunStarts() {
    // By index, because a start step may enable further components.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].Get();
        if (!component || !component->running_ || component->started_) continue;
        // Set before the call, so that a second entry for the same component is skipped and
        // OnStart runs once.
        component->started_ = true;
        Log::Guard([component] { component->OnStart(); });
        // A started component joins all three lists, whichever steps it wants. RunStep drops it
        // from a list after the first pass in which wantedSteps_ lacks that step.
        for (Refs<Component>* steppers : {&fixedSteppers_, &frameSteppers_, &lateSteppers_}) {
            steppers->push_back(component);
        }
    }
    unstarted_.clear();
}

void World::RunStep(Refs<Component>& steppers, Component::Step step, void (Component::*method)()) {
    // Starts must run before the pass, because RunStarts appends to the very list that erase_if
    // goes through.
    RunStarts();
    std::erase_if(steppers, [step, method](const Ref<Component>& stepper) {
        Component* component = stepper.Get();
        if (component && component->running_) Log::Guard([&] { (component->*method)(); });
        // Tested after the call, so a step bit cleared during the call counts at once. A component
        // that is not running is skipped but keeps its place for as long as it wants the step.
        return !component || !(component->wantedSteps_ & step);
    });
}

void World::Announce(FunctionRef<void(Component&)> call) {
    // The listeners are collected before the first call, so a handler may change the tree without
    // disturbing the walk. Each is tested just before its own call, so one whose object an earlier
    // handler made inactive is passed over.
    Refs<Component> listeners;
    for (const auto& root : roots) {
        for (const Ref<Component>& component : root->GetAllInChildren<Component>())
            listeners.push_back(component);
    }
    for (const Ref<Component>& listener : listeners) {
        if (listener->created_ && listener->GetObject().IsActiveInHierarchy())
            Log::Guard([&] { call(*listener); });
    }
}

void World::AnnouncePause(bool paused) {
    Announce([paused](Component& component) { component.OnPause(paused); });
}

void World::AnnounceFocus(bool focused) {
    Announce([focused](Component& component) { component.OnFocus(focused); });
}

void World::AnnounceQuit() {
    Announce([](Component& component) { component.OnQuit(); });
}

void World::End(const Refs<Component>& components) {
    Refs<Component> ending;
    for (const Ref<Component>& component : components) {
        // Marking all of them before any step runs means that a component listed twice, once by
        // itself and once through its doomed object, ends only once.
        if (!std::exchange(component->ended_, true)) ending.push_back(component);
    }
    for (const Ref<Component>& component : ending) component->CatchUp();
    for (const Ref<Component>& component : ending) {
        // A component that was never created gets no OnDestroy, but its routines and delayed calls
        // are stopped all the same.
        if (component->created_) Log::Guard([&] { component->OnDestroy(); });
        component->StopRoutines();
        component->CancelDelayedCalls();
    }
}

void World::DestroyDoomed() {
    // Destroy steps may doom more, and may add to what is already doomed. Nothing is freed until every
    // component concerned has had its steps.
    const auto unended = [this] {
        Refs<Component> components = doomedComponents_;
        for (const Ref<Object>& object : doomedObjects_) {
            if (!object) continue;
            for (const Ref<Component>& inside : object->GetAllInChildren<Component>(Among::All)) {
                components.push_back(inside);
            }
        }
        std::erase_if(components,
                      [](const Ref<Component>& component) { return !component || component->ended_; });
        return components;
    };
    // The list is gathered afresh on each round, because the steps in End may have doomed more.
    // Components that have ended are filtered out, so the loop stops when a round adds none.
    for (Refs<Component> components = unended(); !components.empty(); components = unended()) End(components);

    // Each is taken out of its list before it is freed, so that destructors find a whole tree.
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
        if (!component) continue;
        auto& companions = component->GetObject().components_;
        const auto place = std::ranges::find(companions, component.Get(), &std::unique_ptr<Component>::get);
        const std::unique_ptr<Component> freed = std::move(*place);
        companions.erase(place);
        freed->Retire();
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
        // A child doomed along with its parent may already have been freed with it.
        if (!object) continue;
        auto& siblings = object->Siblings();
        const auto place = siblings.begin() + object->SiblingIndex();
        const std::unique_ptr<Object> freed = std::move(*place);
        siblings.erase(place);
        // The whole subtree is retired while it still exists; its memory goes when `freed` leaves
        // scope at the end of this round.
        freed->Walk(Among::All, [](Object& inside) {
            for (const auto& component : inside.components_) component->Retire();
            inside.Retire();
        });
    }
}

void World::TearDown(bool includingKept) {
    tearingDown_ = true;
    const auto mustGo = [includingKept](const auto& root) {
        return includingKept || !root->keptAcrossScenes_;
    };
    // Again and again, because a destroy step may create an object.
    do {
        for (const auto& root : roots) {
            // This walk over the roots relies on Destroy only dooming the object: the list itself
            // shrinks later, in DestroyDoomed.
            if (mustGo(root)) root->Destroy();
        }
        DestroyDoomed();
    } while (std::ranges::any_of(roots, mustGo));
    tearingDown_ = false;
}

}  // namespace engine

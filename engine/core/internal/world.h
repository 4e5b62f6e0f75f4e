#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// Owns all objects and runs their components' steps.
class World {
public:
    static World& Get();

    std::vector<std::unique_ptr<Object>> roots;

    /// Runs `build`, holding every root it creates inactive, and then activates them all together.
    void BuildScene(FunctionRef<void()> build);
    void HoldIfBuilding(Object& root);
    /// Runs `build` with `object` held inactive.
    static void BuildSubtree(Object& object, FunctionRef<void()> build);

    void QueueStart(Component& component) { unstarted_.push_back(component); }
    void RunStarts();
    void RunFixedSteps() { RunStep(fixedSteppers_, Component::kFixedStep, &Component::OnFixedStep); }
    void RunFrameSteps() { RunStep(frameSteppers_, Component::kFrameStep, &Component::OnFrame); }
    void RunLateSteps() { RunStep(lateSteppers_, Component::kLateStep, &Component::OnLateFrame); }
    void AnnouncePause(bool paused);
    void AnnounceFocus(bool focused);
    void AnnounceQuit();

    void Doom(Object& object) { doomedObjects_.push_back(object); }
    void Doom(Component& component) { doomedComponents_.push_back(component); }
    void DestroyDoomed();
    /// Destroys all roots, or all but those kept across scenes.
    void TearDown(bool includingKept);
    bool IsTearingDown() const { return tearingDown_; }

private:
    void RunStep(Refs<Component>& steppers, Component::Step step, void (Component::*method)());
    void Announce(FunctionRef<void(Component&)> call);
    static void End(const Refs<Component>& components);

    Refs<Component> unstarted_;
    Refs<Component> fixedSteppers_;
    Refs<Component> frameSteppers_;
    Refs<Component> lateSteppers_;
    Refs<Object> doomedObjects_;
    Refs<Component> doomedComponents_;
    Refs<Object> heldRoots_;
    bool building_ = false;
    bool tearingDown_ = false;
};

}  // namespace engine

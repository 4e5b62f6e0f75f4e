#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Object;

/// One behaviour of an object. Its constructor and destructor only set up and release members: the
/// object is known from OnAttach on. Its methods may be called whether or not the object is active.
class Component : public Tracked {
public:
    Object& GetObject() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    /// A disabled component gets no start or frame steps; its routines and subscriptions go on.
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running_; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs `routine` to its first wait, and on until it ends, is stopped, or the object is deactivated
    /// or destroyed. On an inactive object it logs a warning and runs nothing.
    Job Run(Routine routine);
    void StopRoutines();

    /// Calls `action` after that many game seconds, even if the object has been deactivated by then.
    Job After(double seconds, std::function<void()> action);
    /// As After, and from then on every `periodSeconds`.
    Job Every(double firstSeconds, double periodSeconds, std::function<void()> action);
    void CancelDelayedCalls();

protected:
    /// At once when added, even to an inactive object: the place to add or find companion components.
    virtual void OnAttach() {}
    /// Once, when the object is first active in the hierarchy, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. Everything that is destroyed along with this component is still there.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// The module is shutting down; destruction follows.
    virtual void OnQuit() {}
    virtual void OnParentChanged() {}
    /// A message from the host. Returns whether this component knows `method`.
    virtual bool OnMessage(std::string_view /*method*/, const std::string& /*argument*/) { return false; }

private:
    friend class Object;
    friend class World;

    enum Step : unsigned { kFixedStep = 1, kFrameStep = 2, kLateStep = 4 };

    // A component that does not override a step is asked once and then left off that step's list.
    virtual void OnFixedStep() { wantedSteps_ &= ~kFixedStep; }
    virtual void OnFrame() { wantedSteps_ &= ~kFrameStep; }
    virtual void OnLateFrame() { wantedSteps_ &= ~kLateStep; }

    /// Runs whichever of the create, enable and disable steps the present state calls for.
    void CatchUp();

    Object* object_ = nullptr;
    std::vector<Job> routines_;
    std::vector<Job> delayedCalls_;
    unsigned wantedSteps_ = kFixedStep | kFrameStep | kLateStep;
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool started_ = false;
    bool ended_ = false;
};

}  // namespace engine

#pragma once

#include <map>

#include "engine/core/scene_static.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// A task that waits for some game seconds, and can be called off along with all others of its owner.
class RunAfter : public engine::Component {
public:
    /// The task does not run if its owner is gone by then.
    static Ref<RunAfter> runAfter(Ref<Object> owner, std::function<void()> task, float delay);
    /// Calls off those that wait. One that is running is no longer among them.
    static void removeTasks(Ref<Object> owner);
    /// Takes one out of its owner's list, so that removeTasks spares it.
    static void removeTask(Ref<Object> owner, Ref<RunAfter> task);

private:
    using TasksByOwner = std::map<int, Refs<RunAfter>>;

    void Finish();

    /// The waiting tasks, by their owner's instance id.
    static inline engine::SceneStatic<TasksByOwner> Hash{TasksByOwner()};

    Ref<Object> _owner;
    std::function<void()> _task;
};

}  // namespace SoccerStrike

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"

/// The one scene that is loaded, and the scenes that can be.
namespace engine::Scene {

/// Makes a scene loadable. `build` creates its root objects, which stay inactive until it returns.
/// A game's scenes are numbered from 0 in the order they are registered.
void Register(std::string game, std::string name, std::function<void()> build);

/// Asks for a scene to replace the present one at the end of the frame; the last request wins.
/// The present game's scenes are looked at first. An unknown scene is logged, and the result is false.
bool Load(std::string_view name);
/// The same by number, within the present game.
bool Load(int index);
bool IsLoading();

/// Empty before the first load.
const std::string& Name();
int Index();
/// Differs for every load, also of the same scene.
int Serial();
/// True while a scene load or the shutdown destroys objects: nothing should be created on demand then.
bool IsTearingDown();

/// The old scene is gone and the new one not yet built: the moment to reset per-scene settings.
inline Event<> Cleared;
/// After the new scene's create steps and before its start steps.
inline Event<> Loaded;

Refs<Object> Roots();
/// The first active object of that name or tag, or empty.
Ref<Object> Find(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);
Refs<Object> FindAllWithTag(std::string_view tag);
/// Visits every object in tree order. `visit` must not change the tree.
void Walk(Among among, FunctionRef<void(Object&)> visit);

template <class T>
Refs<T> FindAll(Among among = Among::Active) {
    Refs<T> matches;
    Walk(among, [&matches](Object& object) {
        for (const Ref<T>& match : object.GetAll<T>()) matches.push_back(match);
    });
    return matches;
}

/// The first component that is a `T`, or empty.
template <class T>
Ref<T> Find(Among among = Among::Active) {
    Ref<T> match;
    Walk(among, [&match](Object& object) {
        if (!match) match = object.Get<T>();
    });
    return match;
}

/// Delivers a message to the active object of that name. An unknown object or method is logged.
bool SendMessage(std::string_view objectName, std::string_view method, const std::string& argument);

}  // namespace engine::Scene

/*
 * Keeps the registered scenes, switches between them and searches the objects of the present one.
 * Loading has two phases: the Load functions only record a request, so the old scene carries on
 * until scene_loader::LoadRequested runs. That call tears the old scene down, makes the new one
 * current, raises Cleared, builds and then raises Loaded. Searches walk the roots held by World,
 * and those by name or tag see active objects only.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <optional>

#include "engine/core/internal/scene_loader.h"
#include "engine/core/internal/world.h"
#include "engine/core/scene_by_game.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Definition {
    std::string game;
    std::string name;
    int index = -1;
    std::function<void()> build;
};

struct Scenes {
    std::vector<Definition> registered;
    Definition current;
    std::optional<Definition> requested;
    /// What the start scene kept; unset until its game has been left.
    std::optional<Refs<Object>> keptForGood;
};

Scenes& TheScenes() {
    static Scenes scenes;
    return scenes;
}

// Outside Scenes, so that the reset in Shutdown does not set it back and a number noted earlier
// does not match a later scene.
constinit int serial = 0;

bool Request(FunctionRef<bool(const Definition&)> matches) {
    Scenes& scenes = TheScenes();
    const auto found = std::ranges::find_if(scenes.registered, matches);
    if (found == scenes.registered.end()) return false;
    // A copy, independent of the registered list. A further request before the load replaces this
    // one.
    scenes.requested = *found;
    return true;
}

bool IsOfPresentGame(const Definition& scene) {
    return scene.game == TheScenes().current.game;
}

// Collects before returning, so callers may change the tree as they go through the result, which
// they must not do during the walk.
Refs<Object> ActiveWhere(FunctionRef<bool(const Object&)> matches) {
    Refs<Object> objects;
    Scene::Walk(Among::Active, [&](Object& object) {
        if (matches(object)) objects.push_back(object);
    });
    return objects;
}

Ref<Object> First(const Refs<Object>& objects) {
    return objects.empty() ? Ref<Object>{} : objects.front();
}

}  // namespace

void Scene::Register(std::string game, std::string name, std::function<void()> build) {
    auto& registered = TheScenes().registered;
    // Counts the game's earlier scenes, so each game numbers its own from 0: registering A, A, B
    // gives 0, 1, 0. Must precede the push, which moves `game` away.
    const auto index = static_cast<int>(std::ranges::count(registered, game, &Definition::game));
    registered.push_back({std::move(game), std::move(name), index, std::move(build)});
}

bool Scene::Load(std::string_view name) {
    // Two games may use the same name, so the present game is tried first and the others only
    // after it.
    if (Request([name](const Definition& scene) { return IsOfPresentGame(scene) && scene.name == name; }) ||
        Request([name](const Definition& scene) { return scene.name == name; })) {
        return true;
    }
    Log::Error("There is no scene named '{}'", name);
    return false;
}

bool Scene::LoadBeside(std::string_view sibling, std::string_view name) {
    const auto& registered = TheScenes().registered;
    const auto known = std::ranges::find(registered, sibling, &Definition::name);
    const auto isBeside = [&](const Definition& scene) {
        return scene.game == known->game && scene.name == name;
    };
    // `isBeside` dereferences `known`, so the end check must come first. An unknown sibling, or
    // one whose game lacks `name`, falls back to the plain Load.
    return (known != registered.end() && Request(isBeside)) || Load(name);
}

bool Scene::Load(int index) {
    if (Request(
            [index](const Definition& scene) { return IsOfPresentGame(scene) && scene.index == index; })) {
        return true;
    }
    Log::Error("The game '{}' has no scene number {}", TheScenes().current.game, index);
    return false;
}

bool Scene::IsLoading() {
    return TheScenes().requested.has_value();
}
const std::string& Scene::Name() {
    return TheScenes().current.name;
}
int Scene::Index() {
    return TheScenes().current.index;
}
int Scene::Serial() {
    return serial;
}
bool Scene::IsTearingDown() {
    return World::Get().IsTearingDown();
}

Refs<Object> Scene::Roots() {
    Refs<Object> roots;
    for (const auto& root : World::Get().roots) roots.push_back(*root);
    return roots;
}

void Scene::Walk(Among among, FunctionRef<void(Object&)> visit) {
    for (const auto& root : World::Get().roots) {
        if (among == Among::All || root->IsActive()) root->Walk(among, visit);
    }
}

Ref<Object> Scene::Find(std::string_view name) {
    // Visits the whole active scene even after a match, so the cost does not depend on where the
    // object is.
    return First(ActiveWhere([name](const Object& object) { return object.Name() == name; }));
}

Refs<Object> Scene::FindAllWithTag(std::string_view tag) {
    return ActiveWhere([tag](const Object& object) { return object.Tag() == tag; });
}

Ref<Object> Scene::FindWithTag(std::string_view tag) {
    return First(FindAllWithTag(tag));
}

bool Scene::SendMessage(std::string_view objectName, std::string_view method, const std::string& argument) {
    const Ref<Object> receiver = Find(objectName);
    // Only the first active object of that name is tried; a namesake that would take the message
    // is not asked.
    if (receiver && receiver->SendMessage(method, argument)) return true;
    Log::Error("No object named '{}' takes the message '{}'", objectName, method);
    return false;
}

void scene_loader::LoadRequested() {
    Scenes& scenes = TheScenes();
    if (!scenes.requested) return;
    // Taken out before anything runs, so a Load called during the teardown or the build survives
    // as the request for the next call.
    Definition next = *std::exchange(scenes.requested, std::nullopt);

    // What a game keeps across its own scenes, such as its music and its connection, ends with that game.
    const bool leavesGame = scenes.current.build && scenes.current.game != next.game;
    // Applies from the second departure on. Leaving the start game A for B records the surviving
    // roots below; leaving B later destroys each root not on that list, even one that B kept
    // across its own scenes.
    if (leavesGame && scenes.keptForGood) {
        for (const Ref<Object>& root : Scene::Roots()) {
            if (std::ranges::count(*scenes.keptForGood, root) == 0) root->Destroy();
        }
    }
    World::Get().TearDown(false);
    // Read after the teardown, so that it lists only the roots that outlived it.
    if (leavesGame && !scenes.keptForGood) scenes.keptForGood = Scene::Roots();
    // Set before Cleared is raised, so its listeners already see the new name and serial although
    // nothing has been built.
    scenes.current = std::move(next);
    ++serial;
    Time::SetFixedStep(Time::kDefaultFixedStepSeconds);
    Scene::Cleared.Raise();
    World::Get().BuildScene(scenes.current.build);
    Scene::Loaded.Raise();
}

void scene_loader::Shutdown() {
    World::Get().TearDown(true);
    // Drops the registrations as well, so scenes must be registered again before another load can
    // succeed.
    TheScenes() = {};
    ++serial;
}

}  // namespace engine

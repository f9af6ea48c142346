/*
 * Keeps the list of loaded scenes and the queues of changes to it. Load and Unload only queue a
 * request and return a shared SceneOperation; AdvanceLoads and FinishUnloads carry the requests
 * out later and complete the operations, while Merge acts at once. Single loads and unloads go
 * through Destroy, which clears out a scene's objects before the scene leaves the list.
 * RefreshRoots must follow each change of that list, since roots_ holds raw pointers.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

void Complete(SceneOperation& operation) {
    operation.progress = 1;
    operation.isDone = true;
    operation.onCompleted.Invoke();
}

SceneManager::Operation NothingToDo() {
    auto operation = std::make_shared<SceneOperation>();
    Complete(*operation);
    return operation;
}

}  // namespace

const std::vector<Object*>& SceneRoots() { return Scenes().Roots(); }

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("Persistent")) { RefreshRoots(); }

SceneManager::~SceneManager() = default;

// A pending load points at its definition, and push_back on a deque leaves such pointers valid.
void SceneManager::Register(SceneDefinition definition) { definitions_.push_back(std::move(definition)); }

const SceneDefinition* SceneManager::FindDefinition(std::string_view name) const {
    for (const auto& definition : definitions_)
        if (definition.name == name) return &definition;
    return nullptr;
}

SceneManager::Operation SceneManager::Load(std::string_view name, LoadMode mode) {
    const SceneDefinition* definition = FindDefinition(name);
    if (!definition) {
        log::Error("There is no scene '{}'", name);
        return NothingToDo();
    }
    return loads_.emplace_back(PendingLoad{definition, mode, std::make_shared<SceneOperation>()}).operation;
}

SceneManager::Operation SceneManager::Load(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= int(definitions_.size())) {
        log::Error("There is no scene with the build index {}", buildIndex);
        return NothingToDo();
    }
    return Load(definitions_[buildIndex].name, mode);
}

SceneManager::Operation SceneManager::Unload(std::string_view name) {
    // Copies already queued are passed over, so unloading a name twice in one frame takes its two
    // oldest copies.
    for (const auto& scene : loaded_)
        if (scene->Name() == name && !IsBeingUnloaded(*scene)) return Unload(*scene);
    log::Warning("The scene '{}' cannot be unloaded: it is not loaded", name);
    return NothingToDo();
}

SceneManager::Operation SceneManager::Unload(Scene& scene) {
    if (&scene == persistent_.get()) return NothingToDo();
    auto operation = std::make_shared<SceneOperation>();
    operation->scene = scene;
    return unloads_.emplace_back(std::move(operation));
}

bool SceneManager::IsBeingUnloaded(const Scene& scene) const {
    return std::any_of(unloads_.begin(), unloads_.end(), [&](const auto& unload) { return unload->scene == &scene; });
}

void SceneManager::Merge(Scene& source, Scene& destination) {
    if (&source == &destination) return;
    // This is the live list, which shrinks with each MoveUnder; the loop ends when it is empty.
    const auto& objects = source.Root().Children();
    while (!objects.empty()) objects.front()->MoveUnder(destination.Root());
    Remove(source);
}

Scene* SceneManager::Find(std::string_view name) const {
    for (const auto& scene : loaded_)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

Scene& SceneManager::Active() const {
    if (active_) return *active_;
    return loaded_.empty() ? *persistent_ : *loaded_.front();
}

void SceneManager::AdvanceLoads() {
    if (loads_.empty()) return;
    // A copy, because pop_front destroys the queued entry before Activate uses it.
    const PendingLoad load = loads_.front();
    // Stays 1 when there is nothing to prepare or when prepare throws, so the load goes ahead. A
    // result of 0.5 gives a progress of 0.45.
    float prepared = 1;
    if (load.definition->prepare) Guard([&] { prepared = load.definition->prepare(); });
    load.operation->progress = Clamp01(prepared) * SceneOperation::kReadyProgress;
    // Only the front of the queue is looked at, so a load that is held here also holds up those
    // behind it.
    if (prepared < 1 || !load.operation->allowActivation) return;
    loads_.pop_front();
    Activate(load);
}

void SceneManager::Prepare(const Scene& scene) {
    const SceneDefinition* definition = FindDefinition(scene.Name());
    if (definition && definition->prepare) Guard([&] { definition->prepare(); });
}

void SceneManager::Activate(const PendingLoad& load) {
    if (load.mode == LoadMode::Single) Destroy(AllLoaded());
    // The scene is listed before it is built, so that builder code can already find it.
    const Ref<Scene> scene = *loaded_.emplace_back(std::make_unique<Scene>(load.definition->name));
    RefreshRoots();
    load.operation->scene = scene;
    // If the builder throws, the scene stays loaded with what it has and the operation still
    // completes.
    Guard([&] { Build([&] { load.definition->build(scene->Root()); }); });
    if (scene) onSceneLoaded.Invoke(*scene);
    Complete(*load.operation);
}

void SceneManager::FinishUnloads() {
    // The queue is emptied first, so an Unload from a callback waits for the next call instead of
    // growing the list in use here.
    for (const Operation& unload : std::exchange(unloads_, {})) {
        if (unload->scene) Destroy({unload->scene.Get()});
        Complete(*unload);
    }
}

void SceneManager::DestroyEverything() {
    std::vector<Scene*> scenes = AllLoaded();
    scenes.push_back(persistent_.get());
    Destroy(scenes);
}

void SceneManager::Destroy(const std::vector<Scene*>& scenes) {
    if (!scenes.empty()) hasSceneGone_ = true;
    // What a last callback makes in a dying scene gets its own last callbacks in another round.
    constexpr int kMaxRounds = 8;
    // The limit ends the work even if callbacks keep making objects.
    for (int round = 0; round < kMaxRounds; ++round) {
        for (const Scene* scene : scenes)
            for (const auto& object : scene->Root().Children()) object->Destroy();
        App().Components().DestroyDoomed();
    }
    // The persistent scene is not in loaded_, so it loses its objects but stays itself.
    for (const Scene* scene : scenes) Remove(*scene);
}

std::vector<Scene*> SceneManager::AllLoaded() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : loaded_) scenes.push_back(scene.get());
    return scenes;
}

void SceneManager::Remove(const Scene& scene) {
    std::erase_if(loaded_, [&](const auto& other) { return other.get() == &scene; });
    RefreshRoots();
}

// Oldest scene first, the persistent one last.
void SceneManager::RefreshRoots() {
    roots_.clear();
    for (const auto& scene : loaded_) roots_.push_back(&scene->Root());
    roots_.push_back(&persistent_->Root());
    App().Components().TouchTree();
}

}  // namespace engine

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace engine {

struct SceneDefinition {
    std::string name;
    /// Adds the scene's objects as children of its invisible root.
    std::function<void(Object& root)> build;
    /// Optional: asked once a frame while the scene loads, until its progress (0 to 1) reaches 1.
    std::function<float()> prepare;
};

/// One loaded copy of a scene.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : root_(new Object(std::move(name), *this, nullptr)) {}

    const std::string& Name() const { return root_->name; }
    /// Its children are the scene's top-level objects.
    Object& Root() const { return *root_; }

private:
    std::unique_ptr<Object> root_;
};

enum class LoadMode { Additive, Single };

/// A load or an unload under way. A routine can await it.
struct SceneOperation {
    /// Where the progress stays while activation is held.
    static constexpr float kReadyProgress = 0.9f;

    bool IsDone() const { return isDone; }

    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    /// The scene that was loaded; null when there is none of that name.
    Ref<Scene> scene;
    Event<> onCompleted;
};

/// The list of the application's scenes, and the copies of them that are loaded.
class SceneManager {
public:
    using Operation = std::shared_ptr<SceneOperation>;

    SceneManager();
    ~SceneManager();

    /// A scene's build index is its position among those registered.
    void Register(SceneDefinition definition);
    bool IsRegistered(std::string_view name) const { return FindDefinition(name) != nullptr; }

    /// The scene is built at the start of a later frame; loads finish in the order in which they began.
    /// A single load first destroys all other scenes, but not the objects that are kept across scenes.
    Operation Load(std::string_view name, LoadMode mode = LoadMode::Additive);
    Operation Load(int buildIndex, LoadMode mode = LoadMode::Additive);
    /// The scene goes at the end of the frame. By name, it is the older of two copies.
    Operation Unload(std::string_view name);
    Operation Unload(Scene& scene);
    /// Moves all objects of `source` into `destination`; `source` is gone at once.
    void Merge(Scene& source, Scene& destination);

    /// Oldest first.
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return loaded_; }
    /// The oldest loaded copy of that name, or null.
    Scene* Find(std::string_view name) const;
    /// Where new top-level objects go: the scene last set, else the oldest, else the persistent one.
    Scene& Active() const;
    void SetActive(Scene& scene) { active_ = scene; }
    /// Holds the objects that are kept across scenes. It is not in the loaded list.
    Scene& Persistent() const { return *persistent_; }
    const std::vector<Object*>& Roots() const { return roots_; }

    Event<Scene&> onSceneLoaded;

    // For the application's frame.
    void AdvanceLoads();
    void FinishUnloads();
    /// Asks a loaded scene to prepare again what its definition prepares, which keeps its pictures.
    void Prepare(const Scene& scene);
    /// Whether a scene has gone, by an unload or a single load, since the last call.
    bool TakeHasSceneGone() { return std::exchange(hasSceneGone_, false); }
    void DestroyEverything();

private:
    struct PendingLoad {
        const SceneDefinition* definition;
        LoadMode mode;
        Operation operation;
    };

    const SceneDefinition* FindDefinition(std::string_view name) const;
    bool IsBeingUnloaded(const Scene& scene) const;
    void Activate(const PendingLoad& load);
    void Destroy(const std::vector<Scene*>& scenes);
    std::vector<Scene*> AllLoaded() const;
    void Remove(const Scene& scene);
    void RefreshRoots();

    std::deque<SceneDefinition> definitions_;
    std::deque<PendingLoad> loads_;
    std::vector<Operation> unloads_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<Object*> roots_;
    Ref<Scene> active_;
    bool hasSceneGone_ = false;
};

SceneManager& Scenes();

}  // namespace engine

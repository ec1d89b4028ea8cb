#pragma once
// The tree of live objects and the per-frame lifecycle. The world owns the
// root objects (scene objects and objects that survive scene changes), the
// frame time, and the scheduler of timers and routines. Destruction is
// deferred to the end of the frame so walking the tree is always safe.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/time/frame_time.h"
#include "engine/time/scheduler.h"

namespace engine {

class Engine;

class World {
public:
    explicit World(Engine* engine = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine* engine() const { return engine_; }
    FrameTime& time() { return time_; }
    const FrameTime& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }

    // Creates an active object (a root when `parent` is null).
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Copies `original` with its subtree and components (through the
    // component registry). References inside the copied subtree point to the
    // copies; references outside stay. The copy is named "<name>(Clone)".
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);

    // Deferred to the end of the frame (onDisable, onDestroy, then removal).
    void destroy(GameObject* object);
    void destroy(Component* component);
    // Marks a root object (or the root of `object`) to survive scene changes.
    void dontDestroyOnLoad(GameObject* object);
    bool isPersistent(const GameObject* object) const;

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Object by path from a root: "Canvas/Panel/Button". Inactive included.
    GameObject* find(std::string_view path) const;
    // First active object with this name anywhere in the tree.
    GameObject* findByName(std::string_view name) const;
    // Active objects with this tag, in tree order.
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    GameObject* findWithTag(std::string_view tag) const;
    // Visits every object in tree order (inactive included).
    void forEachObject(const std::function<void(GameObject&)>& fn) const;

    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_) r->getComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* findComponent(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (T* t = r->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // While building is held (scene loading), new components get no
    // lifecycle calls; `activateTree` then awakens and enables them in tree
    // order once the tree is complete.
    void holdLifecycle() { ++hold_; }
    void releaseLifecycle() { --hold_; }
    void activateTree(GameObject* root);

    // Frame phases, called by the engine's main loop.
    void beginFrame(double deltaTime);
    void runFixedUpdate();
    void runUpdate();     // pending start() calls, then update()
    void runScheduler();  // timers and routines
    void runLateUpdate();
    void endFrame();  // deferred destruction
    // Destroys every root that does not survive scene changes, now.
    void unloadSceneObjects();
    // Destroys everything now (shutdown).
    void clear();

    // Called by GameObject and Component when flags change.
    void refreshSubtree(GameObject* root);
    void refreshComponent(Component* c);
    void registerComponent(Component* c);

    size_t objectCount() const;
    size_t componentCount() const { return liveComponents_; }

    // What is wrong with the tree's bookkeeping, one line per fault; empty
    // when it is sound: every object is linked once and names its holder as
    // its parent, nothing destroyed is still linked, every component names
    // its object as owner, and the frame callbacks list exactly the live
    // components of the tree. In builds with asserts endFrame runs it after
    // each destruction and stops at the first fault.
    std::vector<std::string> checkConsistency() const;

private:
    friend class GameObject;
    friend struct WorldTestAccess;  // tests that break the tree on purpose

    void destroyNow(GameObject* object);
    void destroyComponentNow(Component* c);
    std::unique_ptr<GameObject> detach(GameObject* object);
    void insert(std::unique_ptr<GameObject> object, GameObject* parent, int index = -1);

    Engine* engine_;
    FrameTime time_;
    Scheduler scheduler_{time_};
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<const GameObject*> persistent_;
    std::vector<Component*> all_;  // creation order; null once destroyed
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> destroyComponentQueue_;
    size_t liveComponents_ = 0;
    int hold_ = 0;
    bool clearing_ = false;
};

}  // namespace engine

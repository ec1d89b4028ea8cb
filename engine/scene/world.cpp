/*
 * Owns the object tree and drives the component lifecycle over it. refreshComponent compares what
 * a component should be with the hooks it has had and calls awake(), onEnable() or onDisable() to
 * close the gap; start() waits for the next runUpdate. The frame methods walk all_, a flat list of
 * registered components, by index. Destruction is only queued by destroy() and carried out in
 * endFrame, so pointers stay valid while the frame's callbacks run. A lifecycle hold lets trees be
 * built first and woken afterwards by activateTree.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"

namespace engine {

World::World(Engine* engine) : engine_(engine) {}

World::~World() { clear(); }

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    insert(std::move(obj), parent);
    return raw;
}

// Takes ownership and links the object under `parent`, or among the roots when it is null. A
// negative index or one past the end appends; index 1 in [A, B] gives [A, X, B]. The parent link
// and the owning list must change together, as detach relies on the link to pick the list to
// search.
void World::insert(std::unique_ptr<GameObject> object, GameObject* parent, int index) {
    object->parent_ = parent;
    auto& list = parent ? parent->children_ : roots_;
    if (index < 0 || index > static_cast<int>(list.size())) list.push_back(std::move(object));
    else list.insert(list.begin() + index, std::move(object));
}

// Unlinks the object and passes ownership to the caller; dropping the result frees the whole
// subtree. Returns null if the object is not in the list its parent link points to.
std::unique_ptr<GameObject> World::detach(GameObject* object) {
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == object) {
            auto owned = std::move(*it);
            list.erase(it);
            // Only roots may stand in persistent_, so one that leaves the roots leaves that list
            // too. The test has to come before parent_ is cleared.
            if (!object->parent_)
                persistent_.erase(std::remove(persistent_.begin(), persistent_.end(), object),
                                  persistent_.end());
            object->parent_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void World::registerComponent(Component* c) {
    all_.push_back(c);
    ++liveComponents_;
    refreshComponent(c);
}

// Brings one component's hooks in line with its present state. It can be called repeatedly: the
// flags ensure that awake() runs once and that onEnable() and onDisable() alternate. Under a hold
// it does nothing, so the component needs another refresh later.
void World::refreshComponent(Component* c) {
    if (hold_ > 0 || c->destroyed_ || clearing_) return;
    GameObject* o = c->owner_;
    const bool objectActive = o->activeInHierarchy() && !o->pendingDestroy_;
    if (objectActive && !c->awoken_) {
        // Set before the call, so a refresh triggered from inside awake() does not run it again.
        // The same goes for enableCalled_ below.
        c->awoken_ = true;
        c->awake();
        // awake() may have led to the component's own destruction, after which no further hook may
        // run.
        if (c->destroyed_) return;
    }
    const bool wantEnabled = objectActive && c->enabled_;
    if (wantEnabled && !c->enableCalled_) {
        c->enableCalled_ = true;
        c->onEnable();
        // A component switched off and on again before its first update is queued only once.
        if (!c->started_ && !c->startPending_) {
            c->startPending_ = true;
            pendingStart_.push_back(c);
        }
    } else if (!wantEnabled && c->enableCalled_) {
        c->enableCalled_ = false;
        c->onDisable();
    }
    // Scheduled work ends when the object is inactive in the hierarchy; disabling just the
    // component leaves it running.
    if (!o->activeInHierarchy()) scheduler_.stopAll(c);
}

void World::refreshSubtree(GameObject* root) {
    if (hold_ > 0) return;
    // Copy the lists: hooks may add components or children.
    std::vector<Component*> comps;
    for (auto& c : root->components_) comps.push_back(c.get());
    for (Component* c : comps) refreshComponent(c);
    std::vector<GameObject*> kids;
    for (auto& ch : root->children_) kids.push_back(ch.get());
    for (GameObject* k : kids) refreshSubtree(k);
}

void World::activateTree(GameObject* root) { refreshSubtree(root); }

// Clones a tree under a hold, then runs the fixups once every copy exists and before a hook can
// look at them. Only after the release does activateTree wake the copy.
GameObject* World::instantiate(const GameObject& original, GameObject* parent) {
    CopyContext ctx;
    holdLifecycle();
    GameObject* copy = cloneTree(original, parent, ctx);
    copy->setName(original.name() + "(Clone)");
    for (auto& fix : ctx.fixups) fix();
    releaseLifecycle();
    activateTree(copy);
    return copy;
}

// Marks and queues the object; hooks and freeing wait for endFrame. From here on refreshComponent
// treats its components as inactive. Null and repeated requests are ignored.
void World::destroy(GameObject* object) {
    if (!object || object->pendingDestroy_) return;
    ENGINE_ASSERT(&object->world_ == this, "World::destroy of an object of another world");
    // An object whose ancestor is already going goes with it; queueing it on
    // its own would leave a pointer to an object freed with its ancestor.
    for (GameObject* p = object->parent_; p; p = p->parent_)
        if (p->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    destroyQueue_.push_back(object);
}

void World::destroy(Component* component) {
    if (!component || component->destroyed_) return;
    for (GameObject* o = component->owner_; o; o = o->parent_)
        if (o->pendingDestroy_) return;  // goes with its object
    destroyComponentQueue_.push_back(component);
}

// Climbs to the root first, so marking a child keeps its whole tree across scene changes.
void World::dontDestroyOnLoad(GameObject* object) {
    while (object->parent_) object = object->parent_;
    if (!isPersistent(object)) persistent_.push_back(object);
}

bool World::isPersistent(const GameObject* object) const {
    while (object->parent_) object = object->parent_;
    return std::find(persistent_.begin(), persistent_.end(), object) != persistent_.end();
}

GameObject* World::find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != head) continue;
        if (slash == std::string_view::npos) return r.get();
        // Several roots may share a name, so a miss below one of them moves on to the next: "A/B"
        // finds B under the second A if the first has none.
        if (GameObject* found = r->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {
void visit(GameObject& o, const std::function<void(GameObject&)>& fn) {
    fn(o);
    // The count is read again at each step, so children appended by `fn` are visited too.
    for (size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), fn);
}
}  // namespace

void World::forEachObject(const std::function<void(GameObject&)>& fn) const {
    for (size_t i = 0; i < roots_.size(); ++i) visit(*roots_[i], fn);
}

GameObject* World::findByName(std::string_view name) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        // The walk cannot stop early; the test on `found` keeps the first match in tree order,
        // parents before children. Inactive objects are passed over, unlike in find().
        if (!found && o.name() == name && o.activeInHierarchy()) found = &o;
    });
    return found;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.tag() == tag && o.activeInHierarchy()) out.push_back(&o);
    });
    return out;
}

GameObject* World::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

size_t World::objectCount() const {
    size_t n = 0;
    forEachObject([&](GameObject&) { ++n; });
    return n;
}

void World::beginFrame(double deltaTime) {
    // As in most engines, a frame's time already includes its own delta.
    time_.deltaTime = deltaTime * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += deltaTime;
    ++time_.frameCount;
}

void World::runFixedUpdate() {
    time_.inFixedStep = true;
    // The length is fixed up front, so components registered during the loop wait for a later
    // pass. Destroyed ones become null entries, which keeps the indices steady. runUpdate and
    // runLateUpdate work the same way.
    const size_t n = all_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = all_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->fixedUpdate();
    }
    time_.inFixedStep = false;
}

void World::runUpdate() {
    // start() for everything enabled since the last frame, in that order.
    std::vector<Component*> starting;
    // Swapping leaves pendingStart_ empty, so components enabled by a start() hook are started in
    // the next frame.
    starting.swap(pendingStart_);
    for (Component* c : starting) {
        if (c->destroyed_) continue;
        // Cleared even if the component is now disabled and gets skipped, so that enabling it
        // later can queue it again.
        c->startPending_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
    // Comes after the start() calls, so a component gets its first update() in the frame it
    // starts.
    const size_t n = all_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = all_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->update();
    }
}

void World::runScheduler() { scheduler_.tick(); }

void World::runLateUpdate() {
    const size_t n = all_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = all_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->lateUpdate();
    }
}

// Runs the closing hooks that match the opening ones: onDisable() only after onEnable(),
// onDestroy() only after awake(). The component is then removed from the scheduler and the start
// queue, but its memory stays until endFrame lets go of it.
void World::destroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->onDisable();
    }
    if (c->awoken_) c->onDestroy();
    c->destroyed_ = true;
    scheduler_.stopAll(c);
    // Nulled and not erased, since a frame loop may be walking this list by index; endFrame closes
    // the gaps.
    std::replace(all_.begin(), all_.end(), c, static_cast<Component*>(nullptr));
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c), pendingStart_.end());
    --liveComponents_;
}

void World::destroyNow(GameObject* object) {
    // Children first, so a parent's onDestroy still sees its object whole.
    std::vector<GameObject*> kids;
    for (auto& ch : object->children_) kids.push_back(ch.get());
    for (GameObject* k : kids) destroyNow(k);
    for (auto& c : object->components_) destroyComponentNow(c.get());
}

void World::endFrame() {
    // Destroying may queue more destruction (onDestroy hooks); loop until quiet.
    [[maybe_unused]] const bool destroying = !destroyQueue_.empty() || !destroyComponentQueue_.empty();
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        std::vector<Component*> comps;
        // Working on a swapped-out list lets hooks queue more while it is walked; the outer loop
        // picks those up.
        comps.swap(destroyComponentQueue_);
        for (Component* c : comps) {
            if (c->destroyed_) continue;
            GameObject* o = c->owner_;
            destroyComponentNow(c);
            auto& list = o->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        std::vector<GameObject*> objs;
        objs.swap(destroyQueue_);
        for (GameObject* o : objs) {
            // A queued child of a queued parent is gone with its parent.
            bool ancestorQueued = false;
            for (GameObject* p = o->parent_; p; p = p->parent_)
                if (std::find(objs.begin(), objs.end(), p) != objs.end()) ancestorQueued = true;
            // After destroy(child) and then destroy(parent) both are in objs. Only the parent is
            // handled, because destroyNow and detach cover the child with it.
            if (ancestorQueued) continue;
            destroyNow(o);
            detach(o);  // frees the subtree
        }
    }
    all_.erase(std::remove(all_.begin(), all_.end(), nullptr), all_.end());
#if defined(ENGINE_ASSERTS)
    if (destroying) {
        std::string faults;
        for (const std::string& line : checkConsistency()) faults += "\n  " + line;
        ENGINE_ASSERT(faults.empty(),
                      ("the object tree is inconsistent after destruction:" + faults).c_str());
    }
#endif
}

// Walks the tree from the roots, then compares it with the flat lists and the live count,
// returning one line per fault and an empty list when all agree. It changes nothing.
std::vector<std::string> World::checkConsistency() const {
    std::vector<std::string> faults;
    std::unordered_set<const GameObject*> seen;
    std::unordered_set<const Component*> inTree;
    // Paths are built on the way down: GameObject::path() follows parent
    // links, which may be the broken part.
    struct Walk {
        const World& world;
        std::vector<std::string>& faults;
        std::unordered_set<const GameObject*>& seen;
        std::unordered_set<const Component*>& inTree;
        void visit(const GameObject* o, const GameObject* holder, const std::string& where) {
            if (!o) {
                faults.push_back(where + ": an empty link");
                return;
            }
            const std::string at = where.empty() ? o->name_ : where + "/" + o->name_;
            // Stopping at an object already seen also ends the walk if the links form a loop.
            if (!seen.insert(o).second) {
                faults.push_back(at + ": linked more than once");
                return;
            }
            if (o->parent_ != holder)
                faults.push_back(at + ": names " +
                                 (o->parent_ ? o->parent_->name_ : std::string("no object")) +
                                 " as its parent but is held by " +
                                 (holder ? holder->name_ : std::string("the world's roots")));
            if (&o->world_ != &world) faults.push_back(at + ": belongs to another world");
            if (o->pendingDestroy_) faults.push_back(at + ": still linked after its destruction");
            for (const auto& c : o->components_) {
                const std::string type = c->typeName().empty() ? "a component" : c->typeName();
                if (c->owner_ != o) faults.push_back(at + "#" + type + ": names another object as its owner");
                if (c->destroyed_)
                    faults.push_back(at + "#" + type + ": still attached after its destruction");
                inTree.insert(c.get());
            }
            for (const auto& child : o->children_) visit(child.get(), o, at);
        }
    } walk{*this, faults, seen, inTree};
    for (const auto& root : roots_) walk.visit(root.get(), nullptr, "");

    size_t listed = 0;
    for (const Component* c : all_) {
        if (!c) continue;
        ++listed;
        // The pointer is only looked up, not followed, as it might refer to a freed component.
        if (!inTree.count(c))
            faults.push_back("a component in the frame callbacks is on no object of the tree");
    }
    for (const Component* c : pendingStart_)
        if (!inTree.count(c)) faults.push_back("a component waiting for start() is on no object of the tree");
    size_t live = 0;
    for (const Component* c : inTree)
        if (!c->destroyed_) ++live;
    if (listed != live || live != liveComponents_)
        faults.push_back("the tree holds " + std::to_string(live) +
                         " live components, the frame callbacks list " + std::to_string(listed) +
                         " and the count says " + std::to_string(liveComponents_));
    // The lookup in `seen` comes first, so parent_ is read only from an object known to be in the
    // tree.
    for (const GameObject* p : persistent_)
        if (!seen.count(p) || p->parent_)
            faults.push_back("an object kept across scenes is not a root of the tree");
    return faults;
}

void World::unloadSceneObjects() {
    // destroy() only queues, so roots_ does not change under this loop; endFrame then removes the
    // objects.
    for (auto& r : roots_)
        if (!isPersistent(r.get())) destroy(r.get());
    endFrame();
}

// Removes everything, persistent objects included. Hooks run inside endFrame and may create new
// objects; roots_.clear() drops those, with clearing_ set so that refreshComponent calls no hooks
// meanwhile.
void World::clear() {
    for (auto& r : roots_) destroy(r.get());
    endFrame();
    clearing_ = true;
    roots_.clear();
    clearing_ = false;
}

}  // namespace engine

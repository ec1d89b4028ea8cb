/*
 * Finds scene and template files by name, parses them and hands them to SceneBuilder, keeping
 * track of the current scene. A load either happens at once through loadSceneNow or is parked in
 * pending_ until processPending runs it in a later frame. Templates reach the builder through a
 * callback into templateJson, which caches them. The check functions build the same way but never
 * wake the objects and remove them again.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

// The callback captures `this`, so it is tied to this manager's address and must not outlive it.
SceneManager::SceneManager(World& world, const DataFolder& data)
    : world_(world), data_(data), builder_(world, [this](std::string_view n) { return templateJson(n); }) {}

std::optional<Json> SceneManager::readJson(const std::string& relPath) const {
    std::optional<std::string> bytes = data_.read(relPath);
    if (!bytes) return std::nullopt;
    return parseJson(*bytes, relPath);
}

std::optional<Json> SceneManager::templateJson(std::string_view name) {
    const std::string key(name);
    // A cached template is served without reading the file again, so later edits on disk go
    // unseen. Failures are not cached and are retried on the next request.
    if (auto it = templateCache_.find(key); it != templateCache_.end()) return it->second;
    if (!isSafeRelativePath(key)) return std::nullopt;
    std::optional<Json> doc = readJson("Templates/" + key + ".json");
    if (doc) templateCache_[key] = *doc;
    return doc;
}

bool SceneManager::sceneExists(const std::string& name) const {
    return !name.empty() && isSafeRelativePath(name) && data_.exists("Scenes/" + name + ".json");
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>(name);
    load->requested_ = true;
    load->requestFrame_ = world_.time().frameCount;
    if (pending_) {
        // A newer request replaces one that has not started yet.
        pending_->done_ = true;
        pending_->failed_ = true;
    }
    pending_ = load;
    return load;
}

void SceneManager::processPending() {
    // A request made in frame 10 is not run before the end of frame 11.
    if (!pending_ || world_.time().frameCount <= pending_->requestFrame_) return;
    // Taken out of pending_ before loading, so a hook or listener that requests another scene
    // during the load starts a fresh request and does not mark this one as failed.
    auto load = std::move(pending_);
    pending_.reset();
    load->failed_ = !loadSceneNow(load->sceneName());
    load->done_ = true;
}

bool SceneManager::loadSceneNow(const std::string& name) {
    if (!sceneExists(name)) {
        logFailure("scene: unknown scene \"" + name + "\" (no file Scenes/" + name + ".json); staying in \"" +
                   current_ + "\"");
        return false;
    }
    std::optional<Json> doc = readJson("Scenes/" + name + ".json");
    if (!doc) {
        logFailure("scene: \"" + name + "\" could not be read; staying in \"" + current_ + "\"");
        return false;
    }
    // Both ways to fail lie above this line, so a failed load leaves the old scene whole.
    world_.unloadSceneObjects();
    // Set before building, so hooks that run during activation already see the new name.
    current_ = name;
    SceneBuilder::Result r = builder_.buildScene(*doc, "Scenes/" + name + ".json");
    lastErrors_ = r.errors;
    if (r.errors)
        logFailure("scene: \"" + name + "\" loaded with " + std::to_string(r.errors) + " problem(s)");
    for (auto& fn : listeners_) fn(name);
    return true;
}

GameObject* SceneManager::instantiateTemplate(std::string_view name, GameObject* parent) {
    return builder_.instantiateTemplate(name, parent);
}

namespace {
// Objects built for a check never woke up, so removing them runs no hooks.
void removeUnwoken(World& world, const std::vector<GameObject*>& roots) {
    for (GameObject* o : roots) world.destroy(o);
    world.endFrame();
}
}  // namespace

int SceneManager::checkScene(const std::string& name) {
    std::optional<Json> doc = sceneExists(name) ? readJson("Scenes/" + name + ".json") : std::nullopt;
    if (!doc) return -1;
    // Kept on until the objects are gone again, around the builder's own hold and release, so
    // nothing wakes in between.
    world_.holdLifecycle();
    SceneBuilder::Result r = builder_.buildScene(*doc, "Scenes/" + name + ".json", false);
    removeUnwoken(world_, r.roots);
    world_.releaseLifecycle();
    return r.errors;
}

int SceneManager::checkTemplate(const std::string& name) {
    int errors = 0;
    world_.holdLifecycle();
    GameObject* o = builder_.instantiateTemplate(name, nullptr, &errors, false);
    if (o) removeUnwoken(world_, {o});
    world_.releaseLifecycle();
    // A null object also covers a document without an object "root".
    return o ? errors : -1;
}

}  // namespace engine

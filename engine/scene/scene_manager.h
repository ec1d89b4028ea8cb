#pragma once
// Loads scenes by name from the data folder ("Scenes/<name>.json") and
// templates ("Templates/<name>.json"). A load replaces the content scene;
// objects marked to survive scene changes stay. An asynchronous load
// completes at the end of a later frame and can be polled.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/data_folder.h"
#include "engine/core/json.h"
#include "engine/scene/scene_builder.h"

namespace engine {

class World;

class SceneLoad {
public:
    explicit SceneLoad(std::string name) : name_(std::move(name)) {}
    const std::string& sceneName() const { return name_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    float progress() const { return done_ ? 1.f : (requested_ ? 0.5f : 0.f); }

private:
    friend class SceneManager;
    std::string name_;
    bool done_ = false;
    bool failed_ = false;
    bool requested_ = false;
    uint64_t requestFrame_ = 0;
};

class SceneManager {
public:
    SceneManager(World& world, const DataFolder& data);

    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
    // Loads at once; returns false (and keeps the current scene) when the
    // scene does not exist or its file is not valid JSON.
    [[nodiscard]] bool loadSceneNow(const std::string& name);
    const std::string& currentScene() const { return current_; }
    bool sceneExists(const std::string& name) const;

    GameObject* instantiateTemplate(std::string_view name, GameObject* parent = nullptr);
    // Builds a scene or template file without waking anything and removes it
    // again; returns the number of problems (-1 when the file is missing or
    // not JSON). The current scene is not touched.
    [[nodiscard]] int checkScene(const std::string& name);
    [[nodiscard]] int checkTemplate(const std::string& name);

    // Called by the engine at the end of each frame.
    void processPending();
    bool loading() const { return pending_ != nullptr; }

    // Called after every completed load with the scene name.
    void addLoadedListener(std::function<void(const std::string&)> fn) {
        listeners_.push_back(std::move(fn));
    }
    int lastLoadErrors() const { return lastErrors_; }

private:
    std::optional<Json> readJson(const std::string& relPath) const;
    std::optional<Json> templateJson(std::string_view name);

    World& world_;
    const DataFolder& data_;
    SceneBuilder builder_;
    std::string current_;
    std::shared_ptr<SceneLoad> pending_;
    std::unordered_map<std::string, Json> templateCache_;
    std::vector<std::function<void(const std::string&)>> listeners_;
    int lastErrors_ = 0;
};

}  // namespace engine

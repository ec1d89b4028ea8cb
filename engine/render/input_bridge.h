#pragma once
// Connects the input system to what the renderer knows: interface hit
// testing and screen rectangles (from the last drawn frame), button
// feedback, and the main camera's screen <-> world conversion. The render
// system installs both when it starts.
#include <utility>
#include <vector>

#include "engine/input/screen_mapping.h"
#include "engine/input/ui_hit_tester.h"
#include "engine/scene/ref.h"

namespace engine {

class RenderSystem;

class RenderUiHitTester : public UiHitTester {
public:
    explicit RenderUiHitTester(RenderSystem& rs) : rs_(rs) {}
    GameObject* hitTest(glm::vec2 screen) const override;
    std::optional<ScreenRect> screenRect(const GameObject& element) const override;
    void setPressed(GameObject& element, bool pressed) override;
    void click(GameObject& element) override;
    // A held world object with a sprite is drawn a little darker (its alpha,
    // which fades may animate, is left alone).
    void setWorldPressed(GameObject& object, bool pressed) override;

    static constexpr float kWorldPressedShade = 0.8f;

private:
    RenderSystem& rs_;
    std::vector<std::pair<Ref<GameObject>, glm::vec3>> shaded_;  // held objects and their own colour
};

class CameraScreenMapping : public ScreenMapping {
public:
    explicit CameraScreenMapping(RenderSystem& rs) : rs_(rs) {}
    glm::vec3 screenToWorld(glm::vec2 screen) const override;
    glm::vec2 worldToScreen(glm::vec3 world) const override;

private:
    RenderSystem& rs_;
};

void connectInput(RenderSystem& rs);

}  // namespace engine

#pragma once
// The tap area of the trees: a short tap (under 0.3 s, without moving)
// shakes every tree whose rectangle holds the point where the tap began.
// Tree i's rectangle runs from points[2i] (top-left) to points[2i + 1]
// (bottom-right), edges excluded.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class Tree;

class ClickOnTree : public engine::Component {
public:
    // The longest tap: 0.2999999 s.
    static constexpr engine::Ticks kLongestTap = 2'999'999;

    std::vector<engine::Ref<Tree>> trees;
    std::vector<engine::Ref<engine::GameObject>> points;
    float mZCoord = 0.f;
    glm::vec3 startPos{0.f};
    engine::Ticks clickTime = 0;
    bool dontMoved = true;

    static void describe(engine::TypeBuilder<ClickOnTree>& t);

    // Whether tree i's rectangle strictly holds p.
    bool Contains(size_t i, const glm::vec3& p) const;

    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
};

}  // namespace tavelle

#pragma once
// Scales `objects` with `mainRect`: the rectangle's size when it is first
// laid out is the start size; every frame each object's scale becomes
// (current width / start width, current height / start height, 0).
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/rect_transform.h"

namespace tavelle {

class ProportionController : public engine::Component {
public:
    engine::Ref<engine::RectTransform> mainRect;
    std::vector<engine::Ref<engine::GameObject>> objects;

    static void describe(engine::TypeBuilder<ProportionController>& t) {
        t.field("mainRect", &ProportionController::mainRect).field("objects", &ProportionController::objects);
    }

    void awake() override;
    void update() override;
    const glm::vec2& startSize() const { return start_; }

private:
    glm::vec2 currentSize() const;
    glm::vec2 start_{0.f};
    bool haveStart_ = false;
};

}  // namespace tavelle

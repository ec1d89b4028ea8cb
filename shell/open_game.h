#pragma once
// Tappable regions of one picture: on the home panorama each region opens a
// place (or starts the night at the bed); in the shop each region is a
// visitor's place. A press that moves at all is a drag and opens nothing.
// Region i lies strictly between corner markers 2i (left-top) and 2i+1
// (right-bottom).
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class OpenGame : public engine::Component {
public:
    std::vector<std::string> nameScene;
    std::vector<engine::Ref<engine::GameObject>> points;
    bool itsShop = false;
    bool dontMoved = true;
    glm::vec3 startPos{0.f};
    float mZCoord = 0.f;

    // Starts the next day cycle from the bed; the story's letter manager
    // installs it.
    static inline std::function<void()> SendNewCicle;
    static void ResetStatics() { SendNewCicle = nullptr; }

    static void describe(engine::TypeBuilder<OpenGame>& t) {
        t.field("nameScene", &OpenGame::nameScene)
            .field("points", &OpenGame::points)
            .field("itsShop", &OpenGame::itsShop);
    }

    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

    // True when `p` lies strictly inside region i (a point on an edge is outside).
    bool RegionContains(size_t i, const glm::vec3& p) const;

private:
    void openTarget(const std::string& target);
    // A tap on a locked region: the picture shakes and the banner says why.
    void refuse(const std::string& reasonKey);
    void disableCollider();
};

}  // namespace tavelle

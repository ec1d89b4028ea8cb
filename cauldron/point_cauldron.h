#pragma once
// One star of a constellation. A link is drawn by pressing on one star,
// sliding onto a star it is linked to and lifting the finger: the link is
// used up on both stars, drawn on the canvas for good, and both stars show
// the picture of their drawn links. After every release the constellation
// checks whether it is complete.
//
//   points      the stars this star is linked to; an entry empties once drawn
//   paint       the drawing canvas
//   stars       the star's picture by drawn links: stars[k] after k links
//   id          unique within its constellation
//   count       drawn links of this star
//   itsChanged  a link of this star has been drawn
//
// The drawing state of one press is shared by all stars (class-wide).
// Points on the canvas are world positions.
#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "cauldron/paint_couldron_stars.h"
#include "engine/scene/registry.h"

namespace tavelle {

class PointCauldron : public engine::Component {
public:
    std::vector<engine::Ref<PointCauldron>> points;
    engine::Ref<PaintCouldronStars> paint;
    std::vector<std::string> stars;
    int id = 0;
    int count = 0;
    bool itsChanged = false;

    static inline PointCauldron* idd = nullptr;
    static inline std::vector<engine::Ref<PointCauldron>>* pointses = nullptr;
    static inline bool conected = false;
    static inline PointCauldron* transit = nullptr;
    static inline int transitID = 0;
    static inline int number = 0;
    static inline glm::vec2 XY{0.f};
    static inline std::map<int, std::array<float, 4>> permVector;
    static inline int countConection = 0;
    static inline int pointsConected = 0;
    static inline bool STARTDRAW = false;
    static inline bool isLock = false;

    static void describe(engine::TypeBuilder<PointCauldron>& t) {
        t.field("points", &PointCauldron::points)
            .field("paint", &PointCauldron::paint)
            .field("stars", &PointCauldron::stars)
            .field("id", &PointCauldron::id)
            .field("count", &PointCauldron::count)
            .field("itsChanged", &PointCauldron::itsChanged);
    }

    // First activation: its links join countConection, the link store starts empty.
    void awake() override;
    // Leaving the scene resets the shared drawing state.
    void onDisable() override;
    void onDestroy() override;

    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerEnter(const engine::PointerEvent&) override;
    void onPointerExit(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
    void onDrag(const engine::PointerEvent& e) override;

    void Press();
    void Enter();
    void Exit();
    void Release();

    // Recounts the drawn links (empty entries of points) and shows stars[count].
    void SetStar();
    // The star's position on the canvas.
    glm::vec2 ConvertWorldToScreen() const;
    static void Reload();
    static void ResetStatics();
};

}  // namespace tavelle

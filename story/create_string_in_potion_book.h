#pragma once
// The grid of the potions book: its recipe cards in rows of two, built when
// the book first opens. A tap on a card lifts it out of the grid to the
// front, larger, while the grid shrinks back a little; its put-back button
// returns it to its place. While a card is lifted, a shade over the grid
// takes the touches, so no other card can be reached.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace engine {
class RectTransform;
}

namespace tavelle {

class CreateStringInPotionBook : public engine::Component {
public:
    engine::Ref<engine::GameObject> parent;       // the grid container
    engine::Ref<engine::GameObject> targetPoint;  // the shade over the grid while a card is lifted
    engine::Ref<engine::GameObject> front;        // where a lifted card goes
    engine::Ref<engine::GameObject> layer;        // what a lifted card is drawn in
    glm::vec3 targetScale{0.93f};
    std::vector<engine::Ref<engine::GameObject>> sheet;
    glm::vec2 size{2000.f, 900.f};
    glm::vec2 offset{0.f};
    float spacingFactor = 10.f;
    float spacingBetweenColumns = 10.f;
    bool controlChildSize = true;
    std::string childAlignment = "middle-center";
    float canvasScale = 1.236545f;
    float animationDuration = 1.f;

    static constexpr float kGridScale = 0.94f, kGridScaleLifted = 0.85f;

    static void describe(engine::TypeBuilder<CreateStringInPotionBook>& t);
    void awake() override;
    // A lift or put-back cut off by closing the book ends with the card back
    // in its place, so nothing is left half-way for the next visit.
    void onDisable() override;

    void Assign(int count);
    static int CalculateColumnsPerRow() { return 2; }
    engine::GameObject* CreateNewObject(float yPos);
    void PlaceColumns(engine::GameObject* row, int startIndex, int columnsToPlace);
    void AssignButtonListeners();
    void DisableGroup();
    void AssignNewParentWithAnimation(engine::GameObject* child, float duration);
    void CloseCardWithAnimation(engine::GameObject* child, float duration);

    engine::GameObject* lifted() const { return lifted_.get(); }
    bool moving() const { return moving_; }

private:
    struct Initial {
        glm::vec3 scale{1.f};
        glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0.f}, anchoredPosition{0.f};
        engine::Ref<engine::GameObject> parent;
        int sibling = 0;
        glm::vec2 liftedFrom{0.f};  // where it starts in the front layer
    };
    engine::Routine liftRoutine(engine::Ref<engine::GameObject> card, float duration);
    engine::Routine backRoutine(engine::Ref<engine::GameObject> card, float duration);
    void restore(engine::GameObject* card);
    void setGridScale(float s);
    void setShade(bool on);
    static void showPart(engine::GameObject* card, const char* name, bool on);

    std::map<const engine::GameObject*, Initial> initial_;
    std::vector<engine::Ref<engine::GameObject>> rows_;
    engine::Ref<engine::GameObject> lifted_;
    bool moving_ = false;
};

}  // namespace tavelle

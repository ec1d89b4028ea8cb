#pragma once
// One seed card of the selector. The same card shows a different plant for
// each group index (herbs 0, spices 1, berries 2 on garden cards; the
// species of a mushroom spot on mushroom cards). Buying pays the price and
// plants the seed at once in the served spot.
//
//   names, price, framesColors, objectSprites   per group index (price is negative)
//   count, nameF, Buy, close                    the seed count, name, buy button, the panel's close button
//   frame                                       the coloured frame
//   bigCard, bigCardImage, icon                 the big card and its parts
//   gardenSelectorScaler, CardInSelectorGardenController
//   itsGaden, itsMashroom, tutor6
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace engine {
class Image;
}

namespace tavelle {

class CardInSelectorGardenController;
class GardenSelectorScaler;

class CardInSelectorGarden : public engine::Component {
public:
    std::vector<std::string> names;
    std::vector<int> price;
    std::vector<glm::vec4> framesColors;
    std::vector<engine::Ref<engine::GameObject>> objectSprites;
    std::vector<std::string> sprites;
    int idPlant = 0;
    engine::Ref<engine::GameObject> count;
    engine::Ref<engine::GameObject> nameF;
    engine::Ref<engine::GameObject> Buy;
    engine::Ref<engine::GameObject> close;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::GameObject> bigCard;
    engine::Ref<engine::GameObject> bigCardImage;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<GardenSelectorScaler> gardenSelectorScaler;
    engine::Ref<CardInSelectorGardenController> controller;
    bool itsGaden = true;
    bool itsMashroom = false;
    engine::Ref<engine::GameObject> tutor6;

    // The big card's size at full open (the configured size), and its
    // remembered position, size and height while it is open.
    static inline glm::vec2 satrtBigCardSize{0.f};
    static inline bool bigCardOpen = false;
    static inline glm::vec3 v{0.f};
    static inline glm::vec2 s{0.f};
    static inline float y = 0.f;

    static void describe(engine::TypeBuilder<CardInSelectorGarden>& t);

    void BBuy();
    void LetsPlant();
    void SetParam(int g);
    void SetParam(int g, int w);
    void SetCount(int g);
    void CloseCard();
    void OpenBigCard();
    void CloseBigCard();
    void SimpleCloseBigCardS();

    // The card's picture, name, count, buy button and frame.
    void ShowParts(bool on);
    const std::string& plantName() const;
    int priceOf(int g) const;

    void awake() override;
    void onEnable() override;
    static void ResetStatics();

private:
    void applyParam(int g);
    void addToCountLabel(int d);
    engine::Routine openBig();
    engine::Routine closeBig(bool simple);
    engine::Routine bigCardPath(bool opening);
};

}  // namespace tavelle

#pragma once
// A scrolling inventory list: one card per identifier of `designations`
// whose count in the store is above zero, in rows copied from the row
// template `strings` (a scene object whose children are the card slots).
// It is built each time its object becomes active and its rows are
// destroyed when it becomes inactive, so every opening shows the store.
//
//   strings            the row template
//   parant             the container the rows go under
//   designations       identifiers this list may show, in order
//   favicons           icons, parallel to designations
//   setPosTypes        positioning helper applied after building
//   AncorUp, AncorDown visibility anchors handed to every row
//   doubleBoiler, coffeeGrinder, spiceMortar, drying   the station signs
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "garden/set_pos_types.h"

namespace tavelle {

class CardGetToInventarOrSelector;

class LoadInventar : public engine::Component {
public:
    engine::Ref<engine::GameObject> strings;
    engine::Ref<engine::GameObject> parant;
    std::vector<std::string> designations;
    std::vector<std::string> favicons;
    engine::Ref<SetPosTypes> setPosTypes;
    engine::Ref<engine::GameObject> AncorUp;
    engine::Ref<engine::GameObject> AncorDown;
    std::string doubleBoiler;
    std::string coffeeGrinder;
    std::string spiceMortar;
    std::string drying;

    static void describe(engine::TypeBuilder<LoadInventar>& t) {
        t.field("strings", &LoadInventar::strings)
            .field("parant", &LoadInventar::parant)
            .field("designations", &LoadInventar::designations)
            .field("favicons", &LoadInventar::favicons)
            .field("setPosTypes", &LoadInventar::setPosTypes)
            .field("AncorUp", &LoadInventar::AncorUp)
            .field("AncorDown", &LoadInventar::AncorDown)
            .field("doubleBoiler", &LoadInventar::doubleBoiler)
            .field("coffeeGrinder", &LoadInventar::coffeeGrinder)
            .field("spiceMortar", &LoadInventar::spiceMortar)
            .field("drying", &LoadInventar::drying);
    }

    // The stored count of `name` (0 when absent).
    static int GetCount(const std::string& name);
    // Stored value + i under paramName; nothing clamps at zero.
    static void AddOrTakeCount(const std::string& paramName, int16_t i);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Builds the rows (what becoming active does).
    void Build();
    // Destroys every row under the container.
    void Clear();
    // Shows the station sign of `identifier` on `card` and replaces its
    // name with the raw ingredient's name; hides the sign without a match.
    void SetSpecialSign(CardGetToInventarOrSelector& card, const std::string& identifier);

    const std::map<std::string, std::string>& iconTable() const { return icons_; }

private:
    void fillSlot(engine::GameObject& slot, const std::string& identifier, int count);
    std::map<std::string, std::string> icons_;
};

}  // namespace tavelle

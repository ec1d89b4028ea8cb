#pragma once
// The delivery selector: one ready box per pie order that the stock can
// cover now, packed from box 0 in order-slot order (an order the stock cannot
// cover is skipped and leaves no gap), and the start control shown only when
// at least one box is ready. Orders are "PieLetter0".."PieLetter3":
// customer, pie and state joined by "|"; the pies already promised to an
// earlier box count against the stock.
//
//   boxs       the four boxes
//   delivery   the start control (it opens the flight)
//   screen     what Show and Close show and hide (the selector's own object
//              when unset)
//   emptyNote  says why there is no start control
#include <map>
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "story/delivery/delivery_box.h"

namespace tavelle {

// The three "|"-separated fields of an order ("" for a missing one).
struct PieOrder {
    std::string customer, pie, state;
    static PieOrder Parse(const std::string& text);
};

class DeliverySelector : public engine::Component {
public:
    static constexpr int kSlots = 4;

    std::vector<engine::Ref<DeliveryBox>> boxs;
    engine::Ref<engine::GameObject> delivery;
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::GameObject> emptyNote;
    std::string flightScene = "Delivery";
    std::map<std::string, int> names;

    static void describe(engine::TypeBuilder<DeliverySelector>& t) {
        t.field("boxs", &DeliverySelector::boxs)
            .field("delivery", &DeliverySelector::delivery)
            .field("screen", &DeliverySelector::screen)
            .field("emptyNote", &DeliverySelector::emptyNote)
            .field("flightScene", &DeliverySelector::flightScene);
    }

    void onEnable() override;
    // Recomputes the boxes from the orders and the pie stocks.
    void Openbox();
    // Shows the selector (the boxes are recomputed as it appears).
    void Show();
    // Hides it and gives the world its taps back.
    void Close();
    // The start control: off to the flight with the ready boxes.
    void StartFlight();
    // How many boxes the last Openbox made ready.
    int readyCount() const { return ready_; }

private:
    int ready_ = 0;
};

}  // namespace tavelle

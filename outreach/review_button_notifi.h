#pragma once
// The review panel the game manager offers once. While it is open the rest
// of the game's buttons and colliders are off and its card pulses; its
// language buttons follow the interface language; "Rewiew" opens this
// game's store page for the device (both pages are settings of the panel).
// The panel's own buttons carry no "Button" tag, so the gating leaves them
// pressable.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class ReviewButtonNotifi : public engine::Component {
public:
    engine::Ref<engine::GameObject> card;     // the part that pulses (this object when unset)
    engine::Ref<engine::GameObject> buttons;  // parent of the language buttons
    std::string googlePlay;                   // the game's store pages
    std::string appStore;

    static void describe(engine::TypeBuilder<ReviewButtonNotifi>& t) {
        t.field("card", &ReviewButtonNotifi::card)
            .field("buttons", &ReviewButtonNotifi::buttons)
            .field("googlePlay", &ReviewButtonNotifi::googlePlay)
            .field("appStore", &ReviewButtonNotifi::appStore);
    }

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Gates the other buttons (0.1 s after opening).
    void Close();
    // The review button: gives the buttons back and opens the store page.
    void Rewiew();
    // The store page for this device.
    std::string StorePage() const;

private:
    engine::GameObject* pulsing() const;
    void gate(bool on);
    float blend_ = 0.f;
    bool up_ = true;
};

}  // namespace tavelle

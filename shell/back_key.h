#pragma once
// The back key (Esc on a desktop, a phone's back key): it closes the
// front-most open panel first, by pressing that panel's close button (an
// interactable button named "Close" that nothing covers), and otherwise
// presses the shell's back button when it is shown. Lives on a shell object.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {
class Button;
}

namespace tavelle {

class BackKey : public engine::Component {
public:
    static constexpr const char* kCloseName = "Close";

    void onEnable() override;
    void onDisable() override;

    // What the back key does; true when it pressed a button.
    bool Back();
    // The close button the back key would press now, or null.
    engine::Button* FrontCloseButton() const;

private:
    // A button the player could tap now: active, interactable and not covered.
    bool reachable(engine::Button& button) const;
    int handler_ = 0;
};

}  // namespace tavelle

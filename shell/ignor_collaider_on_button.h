#pragma once
// On interface buttons that lie over the home panorama: pressing (or
// entering) the button stops the panorama from panning, so a drag that
// starts on a button never moves the house; a drag that started on the
// panorama clears `backCheck` and keeps panning across buttons.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class IgnorCollaiderOnButton : public engine::Component {
public:
    static inline bool check = true;      // world dragging allowed
    static inline bool backCheck = true;  // a button press may block world dragging

    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerEnter(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
    void SetCheck(bool ch);
    static void ResetStatics() { check = backCheck = true; }
};

}  // namespace tavelle

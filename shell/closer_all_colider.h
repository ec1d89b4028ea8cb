#pragma once
// Input gating: switches off (and on again) every world object that reacts
// to taps (tagged "Collider", with a 2D collider) and every interface button
// tagged "Button". Some loops skip objects without the expected component;
// the others stop at the first such object with an error, as each
// operation's comment says.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class CloserAllColider : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> g;  // objects found at the last Click()

    // Instance operations.
    void Click();       // keep the "Collider" objects in g and disable their colliders (stops at a gap)
    void NotClick();    // ColliderOn() after 0.66 s
    void ColliderOn();  // enable the colliders kept in g (skips gaps)

    // Process-wide operations.
    static void ClickButton(bool b);             // every "Button" pressable or not (stops at a gap)
    static void ClickOff();                      // disable every "Collider" collider (skips gaps)
    static void ClickOn();                       // enable them (skips gaps)
    static void ColseAllButtonsStatic();         // invert colliders and buttons (stops at a gap)
    static void ColseAllButtonsStatic(bool on);  // set colliders and buttons (skips gaps)
    void CloseAllButtons() { ColseAllButtonsStatic(); }
    void CloseAllButtons(bool on) { ColseAllButtonsStatic(on); }
    static void DisPosCollider();  // shift the first two colliders by (+100, +100), body static (skips gaps)
    static void SetPosCollider();  // shift back by (-100, -100) (skips gaps)

    // The same as ClickButton, for callers that only gate buttons.
    static void SetButtonsInteractable(bool on) { ClickButton(on); }
};

}  // namespace tavelle

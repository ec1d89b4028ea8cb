#pragma once
// The pestle's finish: letting go of the pestle once the pounding is done
// opens the success panel, which credits one unit of the mash. The panel
// opens once per finished pounding (it covers the scene; later releases
// are not counted again). While the pestle is on screen the third button
// of the shell's top bar steps aside.
//
//   panel    the success panel
//   polygon  the pestle's collider
//   body     its physics body
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/registry.h"
#include "stations/open_succeed_mini_game_panel.h"

namespace tavelle {

class MortarHandlerOn : public engine::Component {
public:
    engine::Ref<OpenSucceedMiniGamePanel> panel;
    engine::Ref<engine::PolygonCollider2D> polygon;
    engine::Ref<engine::Rigidbody2D> body;

    static void describe(engine::TypeBuilder<MortarHandlerOn>& t) {
        t.field("panel", &MortarHandlerOn::panel)
            .field("polygon", &MortarHandlerOn::polygon)
            .field("body", &MortarHandlerOn::body);
    }

    // The pestle takes part in the game: its collider on, its body dynamic.
    void Play();
    // A release after the finish opens the success panel (once).
    void Release();
    bool PanelOpened() const { return opened_; }

    void onPointerUp(const engine::PointerEvent&) override { Release(); }
    void onEnable() override;
    void onDisable() override;

private:
    bool opened_ = false;
};

}  // namespace tavelle

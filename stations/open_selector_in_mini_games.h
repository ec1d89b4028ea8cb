#pragma once
// The ingredient sheet's opener. Two styles:
//
// Drying style (the drying rack's five slot "plus" buttons, one opener
// each): a tap on the opener (OpenSelector) blocks every opener, flies the
// sheet's close button from the opener's place to `ancor` while turning it
// 45°, and plays the sheet state "DryingOpenIngridList". CloseSelector
// (after a commit) plays "DryingCloseIngridList", flies the button back,
// shows the opener again, unblocks the openers and clears the head.
//
// Toggle style (the other stations: one open button on the canvas bound to
// the operation "OpenOrCloseSelector"): opens with "OpenIngridList", closes
// with "CloseIngridList" and clears the head 1 s after closing.
//
//   opened       the toggle-style sheet is open
//   ancor        where the close button flies to (drying style)
//   buttonClose  the sheet's close button; in the toggle style the open
//                button, which fades out after a commit
//   sheet        the sheet's animator
//   mainButtons  the station's tap targets; in the drying rack the slot pluses
//   head         the selector head
//   itsDrying    drying flavour
//   idPluse      drying flavour: the slot index 0..4 of this opener
//   emptyStock   optional: refreshed on every opening (nothing in stock)
//
// The close button and `ancor` are siblings on the canvas anchored at their
// parent's centre: the flight moves the close button's anchoredPosition.
// Class-wide (one sheet of a scene is open at a time): startPosition (the
// opener's place in the close button's parent, z = the opener's world z),
// mainButtonl (the opener whose sheet is open), panelOpen (a drying slot's
// sheet is open: the drying panel refuses to move).
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "stations/empty_stock_notice.h"

namespace tavelle {

class HeadIconInSelector;

class OpenSelectorInMiniGames : public engine::Component {
public:
    bool opened = false;
    engine::Ref<engine::GameObject> ancor;
    engine::Ref<engine::GameObject> buttonClose;
    engine::Ref<engine::Animator> sheet;
    std::vector<engine::Ref<engine::GameObject>> mainButtons;
    engine::Ref<HeadIconInSelector> head;
    bool itsDrying = false;
    int idPluse = 0;
    engine::Ref<EmptyStockNotice> emptyStock;

    static inline glm::vec3 startPosition{0.f};
    static inline engine::Ref<engine::GameObject> mainButtonl;
    static inline bool panelOpen = false;

    static void describe(engine::TypeBuilder<OpenSelectorInMiniGames>& t);

    // A release over a drying slot's "plus": OpenSelector (the round toggle
    // button of the other stations answers only through its binding).
    void onPointerClick(const engine::PointerEvent&) override;

    // Drying style.
    void OpenSelector();
    void CloseSelector();

    // Toggle style: with the two paper sounds, taking `animator` as the sheet
    // (the open button's binding, operation "OpenOrCloseSelector").
    void OpenOrCloseSelector(engine::Animator* animator);
    // The open button's binding (operation "OpenOrCloseSelector"): the
    // toggle with sounds on the configured sheet.
    void ToggleSheet() { OpenOrCloseSelector(sheet.get()); }
    // Toggle style without sounds (the head's commit).
    void OpenOrCloseSelector();
    // Clears the head (1 s after a toggle close).
    void Cancel();
    // Loads `nameScene` through the scene switcher's loading screen.
    void ReloadScene(const std::string& nameScene);

    // Sheet state names.
    static constexpr const char* kOpen = "OpenIngridList";
    static constexpr const char* kClose = "CloseIngridList";
    static constexpr const char* kDryingOpen = "DryingOpenIngridList";
    static constexpr const char* kDryingClose = "DryingCloseIngridList";

    static void ResetStatics();

private:
    void toggle(bool sounds);
    void setMainColliders(bool on);
    glm::vec3 closeButtonPosition() const;
    void setCloseButtonPosition(const glm::vec3& p);
    glm::vec3 ancorPosition() const;
    engine::Routine flyOut();
    engine::Routine flyBack();
};

}  // namespace tavelle

#pragma once
// The privacy-policy consent, the first step of a new game: a full-screen
// panel over everything (the opening story included) with the policy's
// link, a tick box and a button that goes on. The button only works while
// the box is ticked, and the box starts empty, so going on is always the
// player's own choice. The agreement is stored under "PrivacyAccepted"
// (kept when the lesson resets the save); until it is there the panel
// comes back at every start of a game whose opening story has not ended.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class PoliticConfedantional : public engine::Component {
public:
    engine::Ref<engine::GameObject> next;     // the button that goes on
    engine::Ref<engine::GameObject> click;    // the tick in the box
    engine::Ref<engine::GameObject> screen;   // the panel, shown until the player agrees
    engine::Ref<engine::GameObject> box;      // the tick box, shaken when going on is refused
    engine::Ref<engine::GameObject> catcher;  // over `next` while the box is empty: takes the tap to say why
    engine::Ref<engine::GameObject> hint;     // the line that says why
    engine::Ref<engine::GameObject> fade;  // what fades with the box (its label or image; `next` when unset)
    bool check = false;
    std::string url;  // the privacy policy (a setting of the scene)

    static constexpr const char* kAcceptedKey = "PrivacyAccepted";

    static void describe(engine::TypeBuilder<PoliticConfedantional>& t) {
        t.field("next", &PoliticConfedantional::next)
            .field("click", &PoliticConfedantional::click)
            .field("screen", &PoliticConfedantional::screen)
            .field("box", &PoliticConfedantional::box)
            .field("catcher", &PoliticConfedantional::catcher)
            .field("hint", &PoliticConfedantional::hint)
            .field("fade", &PoliticConfedantional::fade)
            .field("check", &PoliticConfedantional::check)
            .field("url", &PoliticConfedantional::url);
    }

    // The player has agreed (stored).
    static bool Accepted();
    // A new game that has not been agreed to yet shows the panel.
    static bool Needed();

    void awake() override;
    void update() override;

    // The policy's link: opens the document.
    void Click();
    // The tick box.
    void Check();
    // The button that goes on: stores the agreement and closes the panel.
    void Next();
    // A tap on the button while the box is empty: says why it does not go on.
    void Refuse();

private:
    void apply();
};

}  // namespace tavelle

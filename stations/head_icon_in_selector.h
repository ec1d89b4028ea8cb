#pragma once
// The head of a station's ingredient selector. A tapped inventory card is
// shown here (SetInformation: icon, name, big card, a 1 s fade-in of the
// buttons); the select button commits it (Drop: one unit leaves the stock,
// the station game is set up for it, the sheet closes); the cancel button
// clears it (Cancel: a 1 s fade-out, then TimeClose).
//
// Flavours, set per scene: drying (itsDrying: one record and one slot key
// per drying slot, no big card), grinder (itsGrinder and `s`: the powder is
// tinted), spice mortar (itsSpiceMorter: a preset board per ingredient),
// double boiler (`woter` set, no flag), cauldron (itsCouldron: the big card
// shows name and icon without a card back).
//
//   favi             big icon of the shown ingredient; hidden when none
//   nameParam        its name label
//   close_, select_  the cancel and select buttons (images); they take
//                    touches only while an ingredient is shown
//   nameFlower       the shown raw identifier ("" when none)
//   ingridient       the station's current-ingredient record
//   selectorInMiniGames  the sheet opener of this head
//   inventar         the inventory list (AddOrTakeCount)
//   woter, s         result holders of the double boiler and the grinder
//   selestors        the mortar's preset objects, indexed by the preset
//                    table; committing calls the operation "SetInfo" on one
//   idPluse          drying: the slot being filled (0..4)
//   dryingSetTime    drying: writes the slot keys
//   ingrids          drying: one record per slot
//   colors, names    grinder: powder colour per name (parallel)
//   colorPureger     grinder: the powder pieces
//   favicons         big-card icons, parallel to names
//   backCardFavicon  the big card's icon; backCard its back
//   backCards        the five card backs (herbs, mushrooms, berries, spices,
//                    nuts and cones)
//   nameInCard       the big card's name label
//
// After a drying commit the operation "GetTime" is called on the slot (the
// parent of the slot's plus button), which redraws it.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "garden/ingredient_card_target.h"
#include "garden/load_inventar.h"
#include "stations/drying_set_time.h"
#include "stations/ingrid_in_mini_games.h"
#include "stations/last_woter.h"
#include "stations/open_selector_in_mini_games.h"

namespace tavelle {

class HeadIconInSelector : public IngredientCardTarget {
public:
    engine::Ref<engine::Image> favi;
    engine::Ref<engine::GameObject> nameParam;
    engine::Ref<engine::Image> close_;
    engine::Ref<engine::Image> select_;
    std::string nameFlower;
    engine::Ref<IngridInMiniGames> ingridient;
    engine::Ref<OpenSelectorInMiniGames> selectorInMiniGames;
    engine::Ref<LoadInventar> inventar;
    engine::Ref<LastWoter> woter;
    engine::Ref<LastWoter> s;
    std::vector<engine::Ref<engine::GameObject>> selestors;
    bool itsSpiceMorter = false;
    bool itsDrying = false;
    int idPluse = 0;
    engine::Ref<DryingSetTime> dryingSetTime;
    std::vector<engine::Ref<IngridInMiniGames>> ingrids;
    bool itsGrinder = false;
    std::vector<glm::vec4> colors;
    std::vector<std::string> names;
    std::vector<engine::Ref<engine::SpriteRenderer>> colorPureger;
    std::vector<std::string> favicons;
    engine::Ref<engine::Image> backCardFavicon;
    std::vector<std::string> backCards;
    engine::Ref<engine::Image> backCard;
    engine::Ref<engine::GameObject> nameInCard;
    bool itsCouldron = false;

    std::map<std::string, glm::vec4> GrinderColors;
    std::map<std::string, std::string> faviconsOfNames;

    static void describe(engine::TypeBuilder<HeadIconInSelector>& t);

    // Builds faviconsOfNames and GrinderColors; the buttons start hidden
    // and take no touches.
    void awake() override;

    // Shows the tapped card's ingredient and fades the head in; nothing
    // leaves the stock yet. A later tap replaces it.
    void SetInformation(const std::string& favicon, const std::string& name) override;
    // The big card for `name`: its localized name and icon, then (not for
    // the cauldron) the card back of its group; an identifier outside the
    // card-back table keeps the back and only re-applies its native size.
    void SetCardImage(const std::string& name);
    // Commits the shown ingredient (the select button). With nothing shown
    // it does nothing.
    void Drop();
    // Clears the head with a fade-out (the cancel button, the sheet's close).
    void Cancel();
    // Clears icon and name (the end of the drying close flight).
    void TimeClose();
    // The spice mortar's preset index of `nameFlower`, 228 when none.
    int GetIdForSpaceMorter(const std::string& nameFlower) const;

private:
    void setButtonsTakeTouches(bool on);
    engine::Routine fadeHead(float target);
    engine::Routine fadeOpenButton();
    engine::RoutineId fade_ = 0;
};

}  // namespace tavelle

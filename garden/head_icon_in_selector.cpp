/*
 * Fills a selector head from a tapped card. awake turns the parallel name and icon lists into a
 * map; SetInformation then shows the card's own icon and name and passes the name to SetCardImage,
 * which picks the big card's icon from that map and its back from the catalogue.
 */
#include "garden/head_icon_in_selector.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "garden/catalogue.h"
#include "garden/ingredient_text.h"
#include "shell/label_text.h"

namespace tavelle {

void HeadIconInSelector::awake() {
    faviconsOfNames.clear();
    if (names.size() != favicons.size())
        engine::log("HeadIconInSelector on " + gameObject()->path() + ": " + std::to_string(names.size()) +
                    " names but " + std::to_string(favicons.size()) +
                    " favicons; the extra entries are ignored");
    // Three names with two favicons map only the first two; a repeated name keeps its last icon.
    for (size_t k = 0; k < names.size() && k < favicons.size(); ++k) faviconsOfNames[names[k]] = favicons[k];
}

void HeadIconInSelector::SetInformation(const std::string& favicon, const std::string& name) {
    if (favi) {
        favi->sprite = favicon;
        // The size is taken again after each sprite change, so the icon does not keep the previous
        // one's dimensions.
        favi->setNativeSize();
        favi->setEnabled(true);
    }
    nameFlower = name;
    if (nameParam)
        SetLabelText(nameParam.get(),
                     IngredientTextOrKey(name, "HeadIconInSelector " + gameObject()->path()));
    SetCardImage(name);
}

void HeadIconInSelector::SetCardImage(const std::string& name) {
    if (itsDrying) return;
    const std::string where = "HeadIconInSelector " + gameObject()->path();
    if (nameInCard) SetLabelText(nameInCard.get(), IngredientTextOrKey(name, where));
    if (backCardFavicon) {
        auto it = faviconsOfNames.find(name);
        if (it != faviconsOfNames.end()) {
            backCardFavicon->sprite = it->second;
            backCardFavicon->setNativeSize();
        } else {
            // The icon of the previously shown ingredient stays in place.
            engine::log(where + ": no big-card icon for \"" + name + "\"");
        }
    }
    if (itsCouldron) return;
    if (!backCard) return;
    int index = catalogue::CardBackIndex(name);
    if (index >= 0) {
        // An index past the configured backs is only logged, and the current back remains.
        if (static_cast<size_t>(index) < backCards.size())
            backCard->sprite = backCards[static_cast<size_t>(index)];
        else engine::log(where + ": card back " + std::to_string(index) + " is not configured");
    }
    backCard->setNativeSize();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::HeadIconInSelector, "HeadIconInSelector")

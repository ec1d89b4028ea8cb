/*
 * Shows the ingredient picked in a station's sheet and commits or cancels the choice. awake()
 * builds the lookup tables, SetInformation() displays a choice and lets the two buttons take
 * touches, and then Drop() commits it or Cancel() withdraws it. nameFlower carries the choice
 * between these calls, and an empty one means there is nothing to commit. The station flags pick
 * the path of a commit: drying writes slot keys, the others close the sheet through its opener,
 * and the spice mortar also calls a preset. fade_ holds the running head fade so that a new one
 * can replace it.
 */
#include "stations/head_icon_in_selector.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "garden/catalogue.h"
#include "garden/ingredient_text.h"
#include "shell/label_text.h"
#include "shell/volume_value.h"
#include "stations/mortar_presets.h"

namespace tavelle {

void HeadIconInSelector::describe(engine::TypeBuilder<HeadIconInSelector>& t) {
    t.field("favi", &HeadIconInSelector::favi)
        .field("nameParam", &HeadIconInSelector::nameParam)
        .field("close_", &HeadIconInSelector::close_)
        .field("select_", &HeadIconInSelector::select_)
        .field("nameFlower", &HeadIconInSelector::nameFlower)
        .field("ingridient", &HeadIconInSelector::ingridient)
        .field("selectorInMiniGames", &HeadIconInSelector::selectorInMiniGames)
        .field("inventar", &HeadIconInSelector::inventar)
        .field("woter", &HeadIconInSelector::woter)
        .field("s", &HeadIconInSelector::s)
        .field("selestors", &HeadIconInSelector::selestors)
        .field("itsSpiceMorter", &HeadIconInSelector::itsSpiceMorter)
        .field("itsDrying", &HeadIconInSelector::itsDrying)
        .field("idPluse", &HeadIconInSelector::idPluse)
        .field("dryingSetTime", &HeadIconInSelector::dryingSetTime)
        .field("ingrids", &HeadIconInSelector::ingrids)
        .field("itsGrinder", &HeadIconInSelector::itsGrinder)
        .field("colors", &HeadIconInSelector::colors)
        .field("names", &HeadIconInSelector::names)
        .field("colorPureger", &HeadIconInSelector::colorPureger)
        .field("favicons", &HeadIconInSelector::favicons)
        .field("backCardFavicon", &HeadIconInSelector::backCardFavicon)
        .field("backCards", &HeadIconInSelector::backCards)
        .field("backCard", &HeadIconInSelector::backCard)
        .field("nameInCard", &HeadIconInSelector::nameInCard)
        .field("itsCouldron", &HeadIconInSelector::itsCouldron);
}

namespace {

// Returns a pointer into the component, so the caller changes the colour in place. A label is
// preferred over an image; an object with neither gives null.
glm::vec4* colorOf(engine::GameObject* o) {
    if (!o) return nullptr;
    if (auto* label = o->getComponent<engine::TextLabel>()) return &label->color;
    if (auto* image = o->getComponent<engine::Image>()) return &image->color;
    return nullptr;
}

// Switches the image's hit testing and, when there is one, the Button on the same object, so the
// two stay in step.
void takeTouches(engine::Image* image, bool on) {
    if (!image) return;
    image->raycastTarget = on;
    if (auto* b = image->gameObject()->getComponent<engine::Button>()) b->interactable = on;
}

}  // namespace

void HeadIconInSelector::awake() {
    faviconsOfNames.clear();
    GrinderColors.clear();
    const std::string where = "HeadIconInSelector on " + gameObject()->path();
    if (names.size() != favicons.size())
        engine::log(where + ": " + std::to_string(names.size()) + " names but " +
                    std::to_string(favicons.size()) + " favicons; the extra entries are ignored");
    // Pairs by position up to the shorter list; a name listed twice keeps its last picture.
    for (size_t k = 0; k < names.size() && k < favicons.size(); ++k) faviconsOfNames[names[k]] = favicons[k];
    if (itsGrinder) {
        if (names.size() != colors.size())
            engine::log(where + ": " + std::to_string(names.size()) + " names but " +
                        std::to_string(colors.size()) + " powder colours; the extra entries are ignored");
        for (size_t k = 0; k < names.size() && k < colors.size(); ++k) GrinderColors[names[k]] = colors[k];
    }
    // Nothing is shown yet, so the buttons stay off until SetInformation().
    setButtonsTakeTouches(false);
}

void HeadIconInSelector::setButtonsTakeTouches(bool on) {
    takeTouches(close_.get(), on);
    takeTouches(select_.get(), on);
}

void HeadIconInSelector::SetInformation(const std::string& favicon, const std::string& name) {
    const std::string where = "HeadIconInSelector " + gameObject()->path();
    if (favi) {
        favi->sprite = favicon;
        favi->setNativeSize();
        favi->setEnabled(true);
    }
    // From here on Drop() has something to commit.
    nameFlower = name;
    if (nameParam) SetLabelText(nameParam.get(), IngredientTextOrKey(name, where));
    setButtonsTakeTouches(true);
    SetCardImage(name);

    // The earlier fade must end first: a cancel still fading to 0 would otherwise write the same
    // alphas as the new fade to 1 in each frame.
    stopRoutine(fade_);
    cancelInvoke();
    fade_ = startRoutine(fadeHead(1.f));

    if (itsDrying) {
        // idPluse counts from 0. The slot's own record replaces `ingridient`, which Drop() fills
        // in later; an index out of range keeps the previous record.
        if (idPluse >= 0 && static_cast<size_t>(idPluse) < ingrids.size()) ingridient = ingrids[idPluse];
        else engine::log(where + ": no ingredient record for drying slot " + std::to_string(idPluse));
    }
    if (itsGrinder) {
        auto it = GrinderColors.find(nameFlower);
        if (it == GrinderColors.end()) {
            // The tinted renderers keep the colour they had.
            engine::log(where + ": no powder colour for \"" + nameFlower + "\"");
        } else {
            for (auto& r : colorPureger)
                if (r) r->color = it->second;
        }
    }
}

void HeadIconInSelector::SetCardImage(const std::string& name) {
    // The drying sheet leaves the big card alone.
    if (itsDrying) return;
    const std::string where = "HeadIconInSelector " + gameObject()->path();
    if (nameInCard) SetLabelText(nameInCard.get(), IngredientTextOrKey(name, where));
    if (backCardFavicon) {
        auto it = faviconsOfNames.find(name);
        if (it != faviconsOfNames.end()) {
            backCardFavicon->sprite = it->second;
            backCardFavicon->setNativeSize();
        } else {
            engine::log(where + ": no big-card icon for \"" + name + "\"");
        }
    }
    // For the cauldron the card gets its name and icon, but its back stays as set in the scene.
    if (itsCouldron) return;
    if (!backCard) return;
    int index = catalogue::CardBackIndex(name);
    // A negative index means no back belongs to this name: the current sprite stays and nothing is
    // logged.
    if (index >= 0) {
        if (static_cast<size_t>(index) < backCards.size())
            backCard->sprite = backCards[static_cast<size_t>(index)];
        else engine::log(where + ": card back " + std::to_string(index) + " is not configured");
    }
    backCard->setNativeSize();
}

// Brings the alpha of the head's picture, name and buttons to `target` within 1 s. The objects are
// gathered once at the start, and the first change is made before the first wait.
engine::Routine HeadIconInSelector::fadeHead(float target) {
    // The two buttons fade with their labels.
    std::vector<engine::Ref<engine::GameObject>> faded;
    for (engine::Image* b : {close_.get(), select_.get()}) {
        if (!b) continue;
        std::vector<engine::TextLabel*> labels;
        b->gameObject()->getComponentsInChildren(labels, true);
        faded.emplace_back(b->gameObject());
        // A label on the button's own object is already covered by the entry above; a second entry
        // would blend it twice per frame.
        for (auto* l : labels)
            if (l->gameObject() != b->gameObject()) faded.emplace_back(l->gameObject());
    }
    if (favi) faded.emplace_back(favi->gameObject());
    if (nameParam) faded.push_back(nameParam);
    for (double t = 0;;) {
        t += world().time().deltaTime;
        const float k = static_cast<float>(std::min(t, 1.0));
        for (auto& o : faded) {
            glm::vec4* c = colorOf(o.get());
            if (!c) continue;
            // Blends from the current alpha, not the starting one, so it runs ahead of a straight
            // line: from 0 to 1, frames at t = 0.25 and 0.5 give 0.25 and then 0.25 + 0.75 * 0.5 =
            // 0.625. At 1 s the exact target is set.
            c->a = t >= 1.0 ? target : c->a + (target - c->a) * k;
            // A label's rim fades with its letters.
            if (auto* label = o->getComponent<engine::TextLabel>()) label->outlineColor.a = c->a;
        }
        if (t >= 1.0) break;
        co_await engine::nextFrame();
    }
}

// Commits the shown ingredient: the record is filled, the sheet is closed in the station's way,
// one unit leaves the stock and the station learns the name. Missing references are logged and
// skipped, so the remaining steps still run.
void HeadIconInSelector::Drop() {
    const std::string where = "HeadIconInSelector " + gameObject()->path();
    if (nameFlower.empty()) {
        // The select button takes no touches without a shown ingredient; a
        // call from elsewhere must not take an unnamed unit from the stock.
        engine::log(where + ": nothing is shown; nothing committed");
        return;
    }
    // The copy stays valid even if a call below leads to Cancel(), which clears nameFlower.
    const std::string name = nameFlower;
    // Goes off before the sheet starts to close, so a further tap on select during the closing
    // does not take another unit.
    setButtonsTakeTouches(false);
    if (ingridient) ingridient->SetParam(name, favi ? favi->sprite : std::string());
    else engine::log(where + ": no ingredient record to set up");
    VolumeValue::PlaySFX("close_paper");

    OpenSelectorInMiniGames* opener = selectorInMiniGames.get();
    if (!opener) {
        engine::log(where + ": no sheet opener; the sheet stays as it is");
    } else if (itsDrying) {
        // Slot indexes count from 0 but the keys from 1: idPluse 0 uses mainButtons[0] and the key
        // "Pluse1".
        engine::GameObject* plus = idPluse >= 0 && static_cast<size_t>(idPluse) < opener->mainButtons.size()
                                       ? opener->mainButtons[static_cast<size_t>(idPluse)].get()
                                       : nullptr;
        if (plus) plus->setActive(false);
        else engine::log(where + ": no plus button for drying slot " + std::to_string(idPluse));
        opener->CloseSelector();
        if (dryingSetTime) dryingSetTime->SetNameAndTime("Pluse" + std::to_string(idPluse + 1), name);
        else engine::log(where + ": no DryingSetTime; the slot keys are not written");
        // Must follow SetNameAndTime(), since the slot redraws itself from those keys. The
        // operation is called on the parent of the plus button.
        if (plus && plus->parent()) engine::Operations::call(*plus->parent(), "GetTime");
    } else {
        // The open button stops taking touches at once, while its picture needs another second to
        // fade out.
        if (opener->buttonClose)
            if (auto* img = opener->buttonClose->getComponent<engine::Image>()) takeTouches(img, false);
        opener->OpenOrCloseSelector();
        startRoutine(fadeOpenButton());
    }

    // Both the drying and the other path arrive here, so the unit is taken in one place.
    LoadInventar::AddOrTakeCount(name, -1);

    // The name gets a suffix for the station: "A" becomes "ADoubleBoiler", or "ACoffeeGrinder"
    // when only `s` is set. With both set, `woter` wins.
    if (woter) woter->nameFlower = name + "DoubleBoiler";
    else if (s) s->nameFlower = name + "CoffeeGrinder";

    if (itsSpiceMorter) {
        const int preset = GetIdForSpaceMorter(name);
        // Ruled out before the cast to size_t; a name without a preset is no error and leaves the
        // mortar as it is.
        if (preset != stations::kNoMortarPreset) {
            if (static_cast<size_t>(preset) < selestors.size() && selestors[static_cast<size_t>(preset)])
                engine::Operations::call(*selestors[static_cast<size_t>(preset)], "SetInfo");
            else engine::log(where + ": mortar preset " + std::to_string(preset) + " is not in the scene");
        }
    }
}

// Fades the open button and its pictures to transparent in 1 s, keeping their hues.
engine::Routine HeadIconInSelector::fadeOpenButton() {
    OpenSelectorInMiniGames* opener = selectorInMiniGames.get();
    if (!opener || !opener->buttonClose) co_return;
    // The button's image and the pictures drawn on it fade together.
    std::vector<engine::Image*> images;
    opener->buttonClose->getComponentsInChildren(images, true);
    std::vector<engine::Ref<engine::Image>> faded;
    std::vector<glm::vec4> from;
    for (auto* i : images) {
        faded.emplace_back(i);
        // Starting colours are kept by index beside `faded`, so both lists must grow together.
        from.push_back(i->color);
    }
    for (double t = 0;;) {
        t += world().time().deltaTime;
        const float k = static_cast<float>(std::min(t, 1.0));
        for (size_t n = 0; n < faded.size(); ++n) {
            if (!faded[n]) continue;
            const glm::vec4 to{from[n].r, from[n].g, from[n].b, 0.f};
            // Blends from the stored start, which makes this fade linear: an image with alpha 0.8
            // is at 0.4 after half a second.
            faded[n]->color = t >= 1.0 ? to : from[n] + (to - from[n]) * k;
        }
        if (t >= 1.0) break;
        co_await engine::nextFrame();
    }
}

void HeadIconInSelector::Cancel() {
    // With the name gone Drop() refuses to commit, even while the head is still fading. The
    // picture and label text are left in place so that the fade has something to show.
    nameFlower.clear();
    setButtonsTakeTouches(false);
    cancelInvoke();
    stopRoutine(fade_);
    fade_ = startRoutine(fadeHead(0.f));
}

// Empties the head at once, without a fade: the picture is cleared and its image disabled until
// SetInformation() enables it again.
void HeadIconInSelector::TimeClose() {
    if (favi) {
        favi->sprite.clear();
        favi->setEnabled(false);
    }
    if (nameParam) SetLabelText(nameParam.get(), "");
}

int HeadIconInSelector::GetIdForSpaceMorter(const std::string& name) const {
    return stations::MortarPresetIndex(name);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::HeadIconInSelector, "HeadIconInSelector")
ENGINE_OPERATION(tavelle::HeadIconInSelector, "Drop", &tavelle::HeadIconInSelector::Drop)
ENGINE_OPERATION(tavelle::HeadIconInSelector, "Cancel", &tavelle::HeadIconInSelector::Cancel)
ENGINE_OPERATION(tavelle::HeadIconInSelector, "TimeClose", &tavelle::HeadIconInSelector::TimeClose)

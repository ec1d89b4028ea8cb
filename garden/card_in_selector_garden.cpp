/*
 * Runs one seed card: it shows the plant of a group index, sells the seed, plants it and opens the
 * big card. SetParam stores the index in idPlant, and the picture, name, price and store keys are
 * then looked up from it. BBuy takes the coins, adds a seed to the store and ends in LetsPlant,
 * which uses that seed on the spot held by CardInSelectorGardenController::plant, so a spot must
 * be selected first. The big card's place and sizes are static, shared between cards, and openBig
 * must record them before closeBig runs back to them.
 */
#include "garden/card_in_selector_garden.h"

#include <charconv>

#include "core/class_reset.h"
#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "core/saturating.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "garden/card_in_selector_garden_controller.h"
#include "garden/garden_beds.h"
#include "garden/garden_selector_scaler.h"
#include "garden/ingredient_text.h"
#include "garden/open_proces.h"
#include "garden/plant_garden_manager.h"
#include "garden/plent_garden.h"
#include "garden/tutor_step.h"
#include "garden/ui_place.h"
#include "garden/universal_big_card_garden.h"
#include "shell/label_text.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"
#include "ui_anim/bezier.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {
namespace {

using ui_place::Show;

// Reads a number back from a label's text. from_chars leaves n at 0 when the text does not start
// with a number, so a missing label or plain words count as 0.
int labelNumber(engine::GameObject* o) {
    auto* t = o ? o->getComponent<engine::TextLabel>() : nullptr;
    int n = 0;
    if (t) std::from_chars(t->text.data(), t->text.data() + t->text.size(), n);
    return n;
}

}  // namespace

// The field names are strings apart from the C++ names: controller is bound as
// "CardInSelectorGardenController", so renaming a member does not rename its field.
void CardInSelectorGarden::describe(engine::TypeBuilder<CardInSelectorGarden>& t) {
    using C = CardInSelectorGarden;
    t.field("names", &C::names)
        .field("price", &C::price)
        .field("framesColors", &C::framesColors)
        .field("objectSprites", &C::objectSprites)
        .field("sprites", &C::sprites)
        .field("idPlant", &C::idPlant)
        .field("count", &C::count)
        .field("nameF", &C::nameF)
        .field("Buy", &C::Buy)
        .field("close", &C::close)
        .field("frame", &C::frame)
        .field("bigCard", &C::bigCard)
        .field("bigCardImage", &C::bigCardImage)
        .field("icon", &C::icon)
        .field("gardenSelectorScaler", &C::gardenSelectorScaler)
        .field("CardInSelectorGardenController", &C::controller)
        .field("itsGaden", &C::itsGaden)
        .field("itsMashroom", &C::itsMashroom)
        .field("tutor6", &C::tutor6);
}

void CardInSelectorGarden::ResetStatics() {
    // awake measures the big card only while this is zero, so clearing it makes the next card that
    // wakes measure again.
    satrtBigCardSize = glm::vec2(0.f);
    bigCardOpen = false;
    v = glm::vec3(0.f);
    s = glm::vec2(0.f);
    y = 0.f;
}

// The first card to wake with a big card takes the size for the others too. The zero check keeps a
// later card from replacing it, perhaps with the small size that OpenBigCard sets.
void CardInSelectorGarden::awake() {
    // The big card's configured size is its fully open size.
    if (bigCard && satrtBigCardSize == glm::vec2(0.f)) satrtBigCardSize = ui_place::Size(bigCard.get());
}

void CardInSelectorGarden::onEnable() {
    if (nameF)
        SetLabelText(nameF.get(), IngredientTextOrKey(plantName(), "seed card " + gameObject()->path()));
    SetCount(idPlant);
}

// Returns a reference, so an index outside names needs a static empty string to refer to; a
// temporary would dangle.
const std::string& CardInSelectorGarden::plantName() const {
    static const std::string none;
    return idPlant >= 0 && static_cast<size_t>(idPlant) < names.size() ? names[idPlant] : none;
}

// Prices are negative changes to the balance, so the result can go to ChangeCoins as it is. An
// index outside the list costs 0.
int CardInSelectorGarden::priceOf(int g) const {
    return g >= 0 && static_cast<size_t>(g) < price.size() ? price[g] : 0;
}

void CardInSelectorGarden::applyParam(int g) {
    // Set first, because plantName reads idPlant for both the name label and the "Seed" count key
    // below.
    idPlant = g;
    const std::string where = "seed card " + gameObject()->path();
    if (nameF) SetLabelText(nameF.get(), IngredientTextOrKey(plantName(), where));
    // The old pictures are hidden only once the new index is known to have one; otherwise the card
    // keeps the picture it had.
    if (g >= 0 && static_cast<size_t>(g) < objectSprites.size() && objectSprites[g]) {
        for (auto& o : objectSprites) Show(o, false);
        objectSprites[g]->setActive(true);
    }
    if (count) SetLabelText(count.get(), std::to_string(Game::prefs().getInt(plantName() + "Seed")));
}

void CardInSelectorGarden::SetParam(int g) {
    applyParam(g);
    if (frame && g >= 0 && static_cast<size_t>(g) < framesColors.size()) frame->color = framesColors[g];
}

// The second argument only selects this overload and its value is unused. Mushroom cards come this
// way, so their frame keeps its colour and the buy button is refreshed instead.
void CardInSelectorGarden::SetParam(int g, int) {
    applyParam(g);
    SetCount(g);
}

// The index is ignored. The text goes to the button's last child, so a child added after the label
// would receive it instead.
void CardInSelectorGarden::SetCount(int) {
    if (!Buy) return;
    Buy->setActive(true);
    // The price on every seed is the same; the label is fixed.
    if (Buy->childCount() > 0) SetLabelText(Buy->child(Buy->childCount() - 1), "10");
}

// Counts from the shown text, not from the store, so the caller has to change the store by the
// same amount.
void CardInSelectorGarden::addToCountLabel(int d) {
    if (count) SetLabelText(count.get(), std::to_string(labelNumber(count.get()) + d));
}

void CardInSelectorGarden::BBuy() {
    const int g = idPlant;
    // A price of -10 gives a cost of 10: a balance of 9 only plays a sound and returns, while 10
    // is enough and leaves 0.
    const int cost = -priceOf(g);
    auto& prefs = Game::prefs();
    if (prefs.getInt("PlayerMoneyCoins") < cost) {
        VolumeValue::PlaySFX("click_back");
        return;
    }
    MoneyController* wallet = PoolObjects::money.get();
    // An active MoneyController gets the negative amount; otherwise the stored balance is lowered
    // here. The price must go through one path only, or it would be taken twice.
    if (wallet && wallet->gameObject()->activeInHierarchy()) wallet->ChangeCoins(priceOf(g));
    else prefs.setInt("PlayerMoneyCoins", AddSaturated(prefs.getInt("PlayerMoneyCoins"), -int64_t{cost}));
    const std::string seed = plantName() + "Seed";
    // The seed passes through the store: a count of 3 becomes 4 here and 3 again in LetsPlant.
    // With no spot set, LetsPlant returns early and the bought seed stays in the store.
    prefs.setInt(seed, AddSaturated(prefs.getInt(seed), 1));
    addToCountLabel(1);
    SetParam(g);
    SetCount(g);
    LetsPlant();
}

void CardInSelectorGarden::LetsPlant() {
    VolumeValue::PlaySFX("seeds_choose_click");
    PlentGarden* spot = CardInSelectorGardenController::plant.get();
    if (!spot) {
        engine::log("seed card " + gameObject()->path() + ": no spot is being served");
        return;
    }
    const std::string& key = spot->nameParam;
    auto& prefs = Game::prefs();
    // The condition and the plant name are stored under the spot's key before GetCondition runs,
    // so whatever it reads of them is already the new state.
    PlantGardenManager::UpdateCondition(key, garden::kPlanted);
    prefs.setString(key + "Name", plantName());
    const std::string seed = plantName() + "Seed";
    prefs.setInt(seed, AddSaturated(prefs.getInt(seed), -1));
    addToCountLabel(-1);
    spot->GetCondition();
    if (spot->istGarden) spot->StartAnimation();
    else if (spot->Plant) spot->Plant->setActive(false);
    OpenProces::Open = true;
    // The close button's handlers run even while the lesson keeps the button
    // itself hidden (stages 5 and 6): planting always closes the panel.
    if (close)
        if (auto* b = close->getComponent<engine::Button>()) {
            // The button is switched on just for the press and then put back, so one that was
            // hidden stays hidden afterwards.
            const bool shown = close->activeSelf();
            if (!shown) close->setActive(true);
            b->press();
            if (!shown) close->setActive(false);
        }
    AdvanceTutor(tutor6, 6, "Plant");
}

// Switches the card's parts but leaves the card object itself active. shownCards skips inactive
// objects, so OnCard could not find the card to restore it if the whole object were hidden.
void CardInSelectorGarden::ShowParts(bool on) {
    if (idPlant >= 0 && static_cast<size_t>(idPlant) < objectSprites.size()) Show(objectSprites[idPlant], on);
    Show(nameF, on);
    Show(count, on);
    Show(Buy, on);
    if (frame) frame->setEnabled(on);
    // While the big card is open the small cards go away whole (an empty
    // face beside the big card reads as a blank card) and the panel's own
    // close button with them: the big card has its own.
    if (engine::GameObject* face = gameObject()->find("Face")) face->setActive(on);
    Show(close, on);
}

void CardInSelectorGarden::CloseCard() {
    SceneSwitcher::ShowUiButtons(true);
    VolumeValue::PlaySFX("pop_up_close");
    Show(bigCard, false);
    // This has to come before Close: OnCard works through the active columns, and Close switches
    // them off. In the other order, parts hidden by OffCard would stay hidden.
    if (controller) controller->OnCard(itsGaden ? idPlant : 10);
    if (gardenSelectorScaler) gardenSelectorScaler->Close();
    if (controller) controller->Close();
}

void CardInSelectorGarden::OpenBigCard() {
    if (!bigCard) return;
    VolumeValue::PlaySFX("pop_up_open");
    if (controller) controller->OffCard(itsGaden ? idPlant : 10);
    if (auto* big = bigCard->getComponent<UniversalBigCardGarden>()) {
        std::string sprite;
        if (idPlant >= 0 && static_cast<size_t>(idPlant) < objectSprites.size() && objectSprites[idPlant])
            if (auto* image = objectSprites[idPlant]->getComponent<engine::Image>()) sprite = image->sprite;
        big->SetInfo(plantName(), sprite);
        UniversalBigCardGarden::opener.reset(this);
    }
    // The big card grows out of this small card.
    ui_place::SetPosition(bigCard.get(), {0.f, -140.f, 0.f});
    // openBig takes its starting place and size from the big card, so both are set before the
    // routine starts. The place is the same for each card; only the size comes from this one.
    ui_place::SetSize(bigCard.get(), ui_place::Size(gameObject()));
    bigCard->setActive(true);
    // Ends a path still running on this component, so that two paths do not move the big card at
    // once.
    stopAllRoutines();
    startRoutine(openBig());
}

// Only runs the shrinking path: the big card stays active and the small cards stay without their
// parts. SimpleCloseBigCardS also hides the one and restores the others, and CloseCard does both
// without the path.
void CardInSelectorGarden::CloseBigCard() {
    VolumeValue::PlaySFX("pop_up_close");
    stopAllRoutines();
    startRoutine(closeBig(false));
}

void CardInSelectorGarden::SimpleCloseBigCardS() {
    VolumeValue::PlaySFX("click_back");
    VolumeValue::PlaySFX("pop_up_close");
    stopAllRoutines();
    startRoutine(closeBig(true));
}

// The closing path ends at these values, so they are recorded once per opening, before the first
// step moves the card.
engine::Routine CardInSelectorGarden::openBig() {
    v = ui_place::Position(bigCard.get());
    s = ui_place::Size(bigCard.get());
    y = v.y;
    co_await bigCardPath(true);
}

engine::Routine CardInSelectorGarden::closeBig(bool simple) {
    // Waiting here lets the path finish first; hiding the card earlier would cut the animation
    // short.
    co_await bigCardPath(false);
    if (simple) {
        Show(bigCard, false);
        if (controller) controller->OnCard(itsGaden ? idPlant : 10);
    }
}

engine::Routine CardInSelectorGarden::bigCardPath(bool opening) {
    // Between the remembered place and size (v, s) and the open ones, over
    // 1/3 s; closing runs the same paths backwards.
    const glm::vec3 top{0.f, 150.f, 0.f}, bend{0.f, y, 0.f};
    const glm::vec3 s0{s, 0.f}, s3{satrtBigCardSize, 0.f};
    for (float t = 0.f;;) {
        // Fetched again on each pass, since the card may be gone after the wait for the next
        // frame; the path then simply ends.
        engine::GameObject* card = bigCard.get();
        if (!card) co_return;
        // With frames of 0.1 s, t runs 0.3, 0.6, 0.9, 1.2. Capped at 1, that opens with tc at 0.3,
        // 0.6, 0.9, 1 and closes with 0.7, 0.4, 0.1, 0. The end test comes after the card is
        // placed, so the last step lands exactly on the end point.
        t += static_cast<float>(world().time().deltaTime) * 3.f;
        const float tc = opening ? std::min(t, 1.f) : 1.f - std::min(t, 1.f);
        ui_place::SetPosition(card, Bezier::GetPoint(v, bend, bend, top, tc));
        const glm::vec3 size = Bezier::GetPoint(s0, glm::vec3(0.f), glm::vec3(0.f), s3,
                                                MathAnimFunction::EasingInverseSquareLastSlow(tc));
        ui_place::SetSize(card, {size.x, size.y});
        if (t >= 1.f) break;
        co_await engine::nextFrame();
    }
}

}  // namespace tavelle

// SetParam and ShowParts have no operation name, because the controller calls them directly.
ENGINE_COMPONENT(tavelle::CardInSelectorGarden, "CardInSelectorGarden")
ENGINE_OPERATION(tavelle::CardInSelectorGarden, "BBuy", &tavelle::CardInSelectorGarden::BBuy)
ENGINE_OPERATION(tavelle::CardInSelectorGarden, "LetsPlant", &tavelle::CardInSelectorGarden::LetsPlant)
ENGINE_OPERATION(tavelle::CardInSelectorGarden, "CloseCard", &tavelle::CardInSelectorGarden::CloseCard)
ENGINE_OPERATION(tavelle::CardInSelectorGarden, "OpenBigCard", &tavelle::CardInSelectorGarden::OpenBigCard)
ENGINE_OPERATION(tavelle::CardInSelectorGarden, "CloseBigCard", &tavelle::CardInSelectorGarden::CloseBigCard)
ENGINE_OPERATION(tavelle::CardInSelectorGarden, "SimpleCloseBigCardS",
                 &tavelle::CardInSelectorGarden::SimpleCloseBigCardS)

TAVELLE_CLASS_RESET(tavelle::CardInSelectorGarden, &tavelle::CardInSelectorGarden::ResetStatics)

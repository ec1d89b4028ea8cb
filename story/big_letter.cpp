/*
 * Runs the card for one letter slot, with its lasting state in the saved profile and in the
 * counters of Game::prefs. SetInfo picks a form (pie order, unanswered letter, answered letter or
 * open repeat order) and leaves the slot in lettersId and the wanted potion in namePotion.
 * Question, Send and CheckOrder take no slot of their own and act on those two fields, so SetInfo
 * has to come first. SetPrice and PotionDescriptionConnector draw random values at the first
 * showing and save them with the slot, so reopening the card repeats them. Between calls, update
 * moves the pay badge while bobbing_ is set.
 */
#include "story/big_letter.h"

#include <algorithm>

#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "core/saturating.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "garden/tutor_step.h"
#include "shell/alert_tablo.h"
#include "shell/ui_buttons_controller.h"
#include "shell/volume_value.h"
#include "story/letter_manager.h"
#include "story/letters_ui.h"
#include "story/load_story.h"

namespace tavelle {
namespace {

constexpr const char* kWhere = "BigLetter";

// Pref key of a slot's bought hint, for example "PotionlettersId2" for slot 2. The stored value is
// 0 for no hint, 1 for the silhouette and 2 for the full picture, the same states that showHint
// takes.
std::string hintKey(int slot) { return "PotionlettersId" + std::to_string(slot); }

// Answers a refused tap with a sound and a message looked up by key. Without an alert board the
// sound still plays.
void sayWhy(const std::string& key) {
    VolumeValue::PlaySFX("cloud");
    if (AlertTablo* alert = PoolObjects::alertTablo.get()) alert->Show(key);
}

}  // namespace

// Binds names in scene data to fields. namePotion, lettersId and lines are left out because they
// are filled at run time.
void BigLetter::describe(engine::TypeBuilder<BigLetter>& t) {
    t.field("favicon", &BigLetter::favicon)
        .field("nameCh", &BigLetter::nameCh)
        .field("price", &BigLetter::price)
        .field("potionDescription", &BigLetter::potionDescription)
        .field("nameChDescription", &BigLetter::nameChDescription)
        .field("starsLines", &BigLetter::starsLines)
        .field("namePotions", &BigLetter::namePotions)
        .field("imageStars", &BigLetter::imageStars)
        .field("button", &BigLetter::button)
        .field("coins", &BigLetter::coins)
        .field("done", &BigLetter::done)
        .field("manager", &BigLetter::manager)
        .field("Quest", &BigLetter::Quest)
        .field("Quest0", &BigLetter::Quest0)
        .field("tutor4", &BigLetter::tutor4)
        .field("tutor11", &BigLetter::tutor11)
        .field("screen", &BigLetter::screen);
}

void BigLetter::awake() {
    LoadStory::LoadProfile();
    buildLines();
}

// Called from both awake and SetInfo, so the map is ready even if the card is filled before it
// wakes. A map that has entries is taken as built.
void BigLetter::buildLines() {
    if (!lines.empty()) return;
    if (starsLines.size() != namePotions.size())
        engine::log("BigLetter on " + gameObject()->path() + ": " + std::to_string(namePotions.size()) +
                    " potions but " + std::to_string(starsLines.size()) + " constellation pictures");
    // Stops at the end of the shorter list: with 5 potions and 4 pictures the fifth potion gets no
    // entry, and constellationOf logs it when asked. A potion listed twice keeps its last picture.
    for (size_t i = 0; i < namePotions.size() && i < starsLines.size(); ++i)
        lines[namePotions[i]] = starsLines[i];
}

// Uses find rather than the index operator, which would insert an empty picture for an unknown
// potion and hide the gap from later calls.
std::string BigLetter::constellationOf(const std::string& potion) const {
    auto it = lines.find(potion);
    if (it != lines.end()) return it->second;
    engine::log("BigLetter: no constellation picture for \"" + potion + "\"");
    return {};
}

void BigLetter::update() {
    // While the badge is hidden the phase stands still and goes on from the same point once it
    // shows again.
    if (!bobbing_ || !coins || !coins->activeInHierarchy()) return;
    // Up from -10 to 20 over 1.25 s, then down again, while the card is shown.
    bobT_ += kBadgeRate * static_cast<float>(world().time().deltaTime);
    // bobT_ is the fraction of the current stroke. Swapping the direction as it returns to 0 makes
    // the new stroke start at the height where the last one ended, so the badge doesn't jump.
    if (bobT_ >= 1.f) {
        bobT_ = 0.f;
        bobUp_ = !bobUp_;
    }
    // Halfway up, bobT_ 0.5 gives -10 + 30 * 0.5 = 5; halfway down, 20 - 30 * 0.5 gives 5 as well.
    const float from = bobUp_ ? kBadgeLow : kBadgeHigh;
    const float to = bobUp_ ? kBadgeHigh : kBadgeLow;
    glm::vec3 p = coins->transform().localPosition();
    p.y = from + (to - from) * bobT_;
    // Draws the badge sideways to x = 0, by a tenth of the remaining distance in a frame of 0.01
    // s. The cap of 1 keeps a frame longer than 0.1 s from overshooting the centre.
    p.x += (0.f - p.x) * std::min(1.f, 10.f * static_cast<float>(world().time().deltaTime));
    coins->transform().setLocalPosition(p);
}

// The price label has its own colour, so it is faded along with the badge picture; its red, green
// and blue stay as they are.
void BigLetter::fadeBadge(float alpha) {
    SetTint(coins.get(), glm::vec4(1.f, 1.f, 1.f, alpha));
    if (price)
        if (auto* label = price->getComponent<engine::TextLabel>()) label->color.a = alpha;
}

// Colours the constellation by hint state: 0 is fully transparent, 1 a dark silhouette, 2 a white
// tint that leaves the picture's own colours. It also switches the two hint offers, so callers
// that want neither must hide them afterwards.
void BigLetter::showHint(int state) {
    glm::vec4 c{0.f, 0.f, 0.f, 0.f};
    if (state == 1) c = {kHintBrown[0], kHintBrown[1], kHintBrown[2], kHintBrown[3]};
    else if (state == 2) c = glm::vec4(1.f);
    SetTint(imageStars.get(), c);
    // The picture takes no pointer hits, even while it is transparent.
    if (imageStars)
        if (auto* image = imageStars->getComponent<engine::Image>()) image->raycastTarget = false;
    if (Quest0) Quest0->setActive(state == 0);
    if (Quest) Quest->setActive(state == 1);
}

void BigLetter::showFirstChildren(bool on) {
    for (size_t i = 0; i < 3; ++i)
        if (engine::GameObject* c = gameObject()->child(i)) c->setActive(on);
}

// The reason is the text key kept on the button for its locked state. Enabling without a reason
// clears the old one.
void BigLetter::setSendEnabled(bool on, const std::string& reason) {
    if (!button) return;
    if (auto* b = button->getComponent<engine::Button>()) {
        b->interactable = on;
        b->lockedReason = reason;
    }
}

// The sender key gives the name, and the same key with "DShort" added gives the one-line
// description. If no face is found the previous portrait stays.
void BigLetter::fillSender(const std::string& sender) {
    std::string face;
    if (LetterManager* m = manager.get()) face = m->FaceOf(sender);
    if (!face.empty()) SetPicture(favicon.get(), face, kWhere);
    SetLabel(nameCh.get(), TextOf(sender, kWhere));
    SetLabel(nameChDescription.get(), TextOf(sender + "DShort", kWhere));
}

// Order matters here: the general look is set first, then the branch for the slot's state
// overrides parts of it. basePrice arrives as text; a pie order shows it unchanged, a letter
// parses it as the middle of a random range.
void BigLetter::SetInfo(const std::string&, const std::string& sender, const std::string& potion,
                        const std::string& basePrice, const std::string& description, int slot, bool itsPie) {
    buildLines();
    if (screen) screen->setActive(true);
    if (itsPie) {
        // The pie-order form: nothing to buy or send here; the flight delivers.
        // The pay badge stays, still, with the order's price on it.
        bobbing_ = false;
        fadeBadge(1.f);
        for (engine::GameObject* o : {Quest.get(), Quest0.get(), done.get(), button.get()})
            if (o) o->setActive(false);
        // The hint state of a pie order is the third field of its saved record, so "a|b|1" shows
        // the silhouette. A record with fewer fields counts as state 0.
        const std::vector<std::string> fields = Split(
            Game::prefs().getString("PieLetter" + std::to_string(slot)), '|');
        const std::string state = fields.size() > 2 ? fields[2] : "";
        showHint(state == "1" ? 1 : state == "2" ? 2 : 0);
        // showHint has just switched on an offer for state 0 or 1, and this form sells no hints.
        if (Quest) Quest->setActive(false);
        if (Quest0) Quest0->setActive(false);
        showFirstChildren(true);
        // The send button is among the first children shown just above, so it has to be hidden
        // again.
        if (button) button->setActive(false);
        lettersId = slot;
        fillSender(sender);
        namePotion = potion;
        SetLabel(price.get(), basePrice);
        SetLabel(potionDescription.get(), description);
        return;
    }

    const bool inStock = GetCount(potion) >= 1;
    bobbing_ = inStock;
    // Each newly shown letter starts its badge at the low end, going up.
    bobT_ = 0.f;
    bobUp_ = true;
    fadeBadge(inStock ? 1.f : kNoStockAlpha);
    showHint(Game::prefs().getInt(hintKey(slot), 0));
    for (engine::GameObject* o : {done.get(), coins.get(), button.get()})
        if (o) o->setActive(true);
    SaveDate::PlayerProfile& p = LoadStory::LoadProfile();
    // The slot is checked before the profile flags are read, so a slot outside the range counts as
    // neither answered nor open.
    const bool inSlots = slot >= 0 && slot < LetterManager::kSlots;
    const bool answered = inSlots && p.letterBool(slot);
    const bool open = inSlots && p.optionalletterBool(slot);
    engine::log(std::string("BigLetter.SetInfo: optional letter open ") + (open ? "true" : "false"));
    showFirstChildren(true);
    // SetPrice fixes and saves the slot's price on the first showing. Send later pays that saved
    // price, not the text of this label.
    SetLabel(price.get(), std::to_string(SetPrice(ParseInt(basePrice), slot)));

    // Both cases are first dressed as answered; an open repeat order then brings back the badge
    // and the button. Either flag being true implies a valid slot, so reading optionalLetter below
    // is within range.
    if (answered || open) {
        if (coins) coins->setActive(false);
        if (done) done->setActive(true);
        SetLabel(price.get(), "");
        setSendEnabled(false, "LetterAlreadyAnswered");
        if (Quest) Quest->setActive(false);
        if (Quest0) Quest0->setActive(false);
        const std::string& optional = LoadStory::profile.optionalLetter(slot);
        // The text "Null" marks a slot that holds no repeat order.
        if (open && optional != "Null") {
            if (coins) coins->setActive(true);
            if (done) done->setActive(false);
            setSendEnabled(true);
            // The record holds sender, potion, price and description key: "A~B~40~C" is an order
            // from A for potion B at 40.
            const std::vector<std::string> f = Split(optional, '~');
            if (f.size() < 4) {
                engine::log("BigLetter: optional letter \"" + optional + "\" of slot " +
                            std::to_string(slot) + " is damaged; nothing to answer");
                setSendEnabled(false, "LetterAlreadyAnswered");
                return;
            }
            lettersId = slot;
            fillSender(f[0]);
            namePotion = f[1];
            // The repeat order names its own potion, so the stock is counted again; the earlier
            // count was for the potion passed in.
            const bool optionalInStock = GetCount(namePotion) >= 1;
            bobbing_ = optionalInStock;
            fadeBadge(optionalInStock ? 1.f : kNoStockAlpha);
            SetLabel(price.get(), f[2]);
            SetLabel(potionDescription.get(), TextOf(f[3], kWhere));
            SetPicture(imageStars.get(), constellationOf(namePotion), kWhere);
            // Leaves here so that the story letter's sender and potion don't overwrite those of
            // the repeat order.
            return;
        }
        // The answered story letter stays readable.
        bobbing_ = false;
    } else {
        if (coins) coins->setActive(true);
        if (done) done->setActive(false);
        setSendEnabled(true);
    }
    lettersId = slot;
    fillSender(sender);
    namePotion = potion;
    SetLabel(potionDescription.get(), TextOf(PotionDescriptionConnector(potion, description, slot), kWhere));
    SetPicture(imageStars.get(), constellationOf(potion), kWhere);
    LoadStory::SaveProfile();
}

void BigLetter::Question(int i) {
    // The lesson step is advanced before the purchase is checked, so it moves on even if the hint
    // can't be paid for.
    AdvanceTutor(tutor4, 3);
    MoneyController* money = PoolObjects::money.get();
    if (!money) {
        engine::log("BigLetter.Question: no wallet; the hint is not sold");
        return;
    }
    // The wallet is tested before anything changes: a refused purchase leaves coins and hint state
    // as they were.
    if (!money->CheckCoins(kHintPrice)) return;
    money->ChangeCoins(-kHintPrice);
    // Kept per slot, so SetInfo shows the bought hint again when the card is reopened.
    Game::prefs().setInt(hintKey(lettersId), i);
    VolumeValue::PlaySFX("little_click");
    showHint(i == 2 ? 2 : 1);
}

// Checks the stock, the slot and the answered flag in that order and changes nothing until all
// three pass. The potion, the pay and the flags are then updated together.
void BigLetter::Send() {
    auto& prefs = Game::prefs();
    const int stage = prefs.getInt("TutorStart");
    engine::log("BigLetter.Send: TutorStart " + std::to_string(stage));
    const int stock = GetCount(namePotion);
    engine::log("Send " + namePotion + " " + std::to_string(stock));
    if (stock < 1) {
        sayWhy("NoPotion");
        return;
    }
    const int n = lettersId;
    // Guards the profile accessors below, which are indexed by slot.
    if (n < 0 || n >= LetterManager::kSlots) {
        engine::log("BigLetter.Send: no letter slot " + std::to_string(n) + "; nothing sent");
        return;
    }
    SaveDate::PlayerProfile& p = LoadStory::LoadProfile();
    const bool optional = p.optionalletterBool(n) && p.optionalLetter(n) != "Null";
    // An answered letter is paid once: a second send (a double tap, a stale
    // card) takes no potion and pays nothing.
    if (!optional && p.letterBool(n)) {
        engine::log("BigLetter.Send: letter slot " + std::to_string(n) + " is already answered");
        sayWhy("LetterAlreadyAnswered");
        return;
    }
    int earned = p.letterPrice(n);
    if (optional) {
        // A repeat order pays the price written on its own card.
        const std::vector<std::string> f = Split(p.optionalLetter(n), '~');
        // For "A~B~40~C" this pays 40; a record without a third field pays 0.
        earned = f.size() > 2 ? ParseInt(f[2]) : 0;
    }
    // The potion, the money and the answered flag change in the same frame,
    // so the store commits them together: a restart keeps all or none.
    prefs.setInt(hintKey(n), 0);
    prefs.setInt(namePotion, stock - 1);
    setSendEnabled(false, "LetterAlreadyAnswered");
    prefs.setInt("MoneyReserve", prefs.getInt("MoneyReserve", 0) + earned);
    // Must run before letterBool is set below: here a true flag still means that the story letter
    // was answered earlier and this send closes the repeat order. On a first answer the repeat
    // flag is cleared only while PauseRuns holds.
    if (p.letterBool(n)) p.optionalletterBool(n) = false;
    else if (LetterManager::PauseRuns(p)) p.optionalletterBool(n) = false;
    p.letterBool(n) = true;
    LoadStory::SaveProfile();
    engine::log("--------------------------------");
    showFirstChildren(false);
    bobbing_ = false;
    if (done) done->setActive(true);
    VolumeValue::PlaySFX("task_completed");
    if (AlertTablo* alert = PoolObjects::alertTablo.get()) alert->Show("LetterSent");
    // The lesson's letter is answered only by a send that went through: a
    // refused one leaves the lesson waiting at the letter.
    if (stage == 14) {
        if (tutor4) engine::Operations::call(*tutor4, "Close");
        if (UiButtonsController* bar = PoolObjects::uiButton.get())
            if (bar->buttons.size() > 2 && bar->buttons[2]) bar->buttons[2]->setActive(false);
    }
}

// Looks at the stock alone, not at the answered flag; Send checks that flag itself.
void BigLetter::CheckOrder() { setSendEnabled(GetCount(namePotion) > 0, "NoPotion"); }

// The panel is reloaded after the card is hidden, so that it can pick up what was done on the
// card.
void BigLetter::CloseCard() {
    bobbing_ = false;
    if (screen) screen->setActive(false);
    if (LetterManager* m = manager.get()) m->LoadInfo();
}

int BigLetter::SetPrice(int price, int lettersId) {
    SaveDate::PlayerProfile& p = LoadStory::LoadProfile();
    if (lettersId < 0 || lettersId > 3) {
        LoadStory::SaveProfile();
        return 0;
    }
    // A stored 0 means that no price has been drawn yet; another value is final for this letter.
    if (p.letterPrice(lettersId) != 0) return p.letterPrice(lettersId);
    // Both ends are included: a base price of 60 gives 45 to 75. It is saved at once so that a
    // restart can't draw again.
    p.letterPrice(lettersId) = Game::random().rangeInclusive(price - 15, price + 15);
    LoadStory::SaveProfile();
    return p.letterPrice(lettersId);
}

// The key stored with the slot wins over the one passed in, unless it is empty, "Null" or "True".
std::string BigLetter::PotionDescriptionConnector(const std::string& namePotion,
                                                  const std::string& potionDescription, int lettersId) {
    engine::log("PotionDescriptionConnector " + namePotion + " " + potionDescription + " " +
                std::to_string(lettersId));
    if (lettersId < 0 || lettersId > 3) return potionDescription;
    SaveDate::PlayerProfile& p = LoadStory::LoadProfile();
    std::string s = p.letter(lettersId);
    if (s.empty()) return potionDescription;
    // For potion "P" and a draw of 3 the key becomes "PDR3". It replaces "Null" in the slot, so
    // the next call returns it without drawing.
    if (potionDescription == "R" && s == "Null") {
        std::string d = namePotion + "DR" + std::to_string(Game::random().rangeInclusive(1, 4));
        p.letter(lettersId) = d;
        LoadStory::SaveProfile();
        return d;
    }
    if (s != "Null" && s != "True") return s;
    return potionDescription;
}

int BigLetter::GetCount(const std::string& name) { return Game::prefs().getInt(name); }

void BigLetter::AddOrTakeCount(const std::string& paramName, int i) {
    // Only the low 16 bits of i count: 70000 becomes 4464. A negative amount takes from the stock.
    const int16_t amount = static_cast<int16_t>(i);
    Game::prefs().setInt(paramName, AddSaturated(Game::prefs().getInt(paramName), amount));
}

}  // namespace tavelle

// The quoted names are how operations are called from outside by text, so renaming a method must
// leave its string alone.
ENGINE_COMPONENT(tavelle::BigLetter, "BigLetter")
ENGINE_OPERATION(tavelle::BigLetter, "Question", &tavelle::BigLetter::Question)
ENGINE_OPERATION(tavelle::BigLetter, "Send", &tavelle::BigLetter::Send)
ENGINE_OPERATION(tavelle::BigLetter, "CheckOrder", &tavelle::BigLetter::CheckOrder)
ENGINE_OPERATION(tavelle::BigLetter, "CloseCard", &tavelle::BigLetter::CloseCard)

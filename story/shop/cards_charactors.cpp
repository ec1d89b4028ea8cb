/*
 * Runs an album of character cards lying in a stack. CardsCharactors fills one card's texts and
 * its lock from the object's name and the saved story step; poolCardsCharacters, on the parent
 * object, places and moves the cards. The order of the stack is the sibling order: the first child
 * is the back card, the last but one is the front, and the last child is not a card. A card's
 * SetHirarchy or SetHirarchyBack calls Shift on the parent, which starts the move routine, and
 * Arrange settles the result. Parts of a card are found by child index, so their order in the
 * scene matters.
 */
#include "story/shop/cards_charactors.h"

#include <map>

#include "core/class_reset.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "shell/label_text.h"
#include "shell/localization/localized_text.h"
#include "shell/volume_value.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

namespace {

// A text that cannot be found is logged and its key is shown instead, so one bad entry does not
// stop the rest of the card from loading.
std::string Localized(const std::string& key) {
    try {
        return PoolObjects::localizedText().Text(key);
    } catch (const std::exception& e) {
        engine::logFailure(std::string("album: ") + e.what());
        return key;
    }
}

// "Likes: honey cake" → "Likes: " on the label and "honey cake" below it;
// Chinese and Japanese write the colon full-width.
void SplitLabel(engine::GameObject* label, const std::string& text) {
    if (!label) return;
    size_t at = text.find(':');
    size_t width = 1;
    const size_t wide = text.find("\xEF\xBC\x9A");  // "："
    // The earlier of the two colons splits the text. The full-width one takes three bytes in
    // UTF-8, so skipping one byte would leave a broken character at the start of the rest.
    if (wide != std::string::npos && (at == std::string::npos || wide < at)) {
        at = wide;
        width = 3;
    }
    // Without a colon the whole text stays in the head and the rest is empty, which clears the
    // label below.
    std::string head = text, rest;
    if (at != std::string::npos) {
        head = text.substr(0, at);
        rest = text.substr(at + width);
        while (!rest.empty() && rest.front() == ' ') rest.erase(rest.begin());
    }
    SetLabelText(label, head + ": ");
    if (engine::GameObject* below = label->child(0)) SetLabelText(below, rest);
}

void SetY(engine::GameObject* card, float y) {
    if (auto* r = card->getComponent<engine::RectTransform>()) r->anchoredPosition.y = y;
}
float GetY(engine::GameObject* card) {
    auto* r = card->getComponent<engine::RectTransform>();
    return r ? r->anchoredPosition.y : 0.f;
}
void SetScale(engine::GameObject* card, float s) { card->transform().setLocalScale({s, s, 1.f}); }

// Null when the card has no parent or the parent is not a stack; the callers then do nothing.
poolCardsCharacters* StackOf(const engine::Component& c) {
    engine::GameObject* parent = c.gameObject()->parent();
    return parent ? parent->getComponent<poolCardsCharacters>() : nullptr;
}

}  // namespace

// The story step from which a card is open, looked up by the exact object name: "Mel" opens at 8.
// An unknown name gives -1.
int CardsCharactors::Threshold(const std::string& name) {
    static const std::map<std::string, int> kSteps{
        {"Tuk-tuk", 3},      {"Mel", 8},        {"PumpkinTom", 13},     {"Pollok", 28},
        {"Krasnulya", 52},   {"Safo", 63},      {"Mira", 83},           {"Martina", 98},
        {"Gribochkin", 132}, {"Kartulya", 137}, {"AstrologLilly", 152}, {"Amona", 178},
        {"Kalisa", 230},     {"MrToad", 235},   {"Meri", 240},          {"Olli", 257},
        {"FairyUna", 262},   {"Pero", 290},     {"Melisa", 307},        {"GnomeNori", 337}};
    auto it = kSteps.find(name);
    return it == kSteps.end() ? -1 : it->second;
}

// The object names are the text keys: child 2 uses the card's name, children 3 to 6 the card's
// name followed by their own, so renaming an object changes the text it asks for. The front card
// is the last but one child: in a stack of 5 children it has index 3, and 3 + 2 == 5.
void CardsCharactors::LoadInfo() {
    engine::GameObject* card = gameObject();
    const std::string& c = card->name();
    if (auto* name = card->child(2)) SetLabelText(name, Localized(c));
    for (size_t i : {size_t{3}, size_t{4}})
        if (auto* part = card->child(i)) SetLabelText(part, Localized(c + part->name()));
    for (size_t i : {size_t{5}, size_t{6}})
        if (auto* part = card->child(i)) SplitLabel(part, Localized(c + part->name()));
    GetDraw();
    // Whichever of the stack and its cards wakes first, only the front card shows its texts.
    if (engine::GameObject* stack = card->parent())
        poolCardsCharacters::showTexts(card,
                                       card->siblingIndex() + 2 == static_cast<int>(stack->childCount()));
}

bool CardsCharactors::unlocked() const {
    const int step = Threshold(gameObject()->name());
    // The first test keeps an unknown card locked; any saved step from 0 up would pass a
    // comparison with -1.
    return step >= 0 && Game::prefs().getInt("PlayerProfileKey") >= step;
}

void CardsCharactors::GetDraw() {
    if (Threshold(gameObject()->name()) < 0)
        engine::logFailure("album: no step opens the card \"" + gameObject()->name() + "\"");
    if (auto* lock = gameObject()->child(7)) lock->setActive(!unlocked());
}

void CardsCharactors::SetHirarchy() {
    if (auto* stack = StackOf(*this)) stack->Shift(true);
}

void CardsCharactors::SetHirarchyBack() {
    if (auto* stack = StackOf(*this)) stack->Shift(false);
}

// Lists the cards from back to front, without the stack's last child. Writing i + 1 < childCount()
// instead of subtracting 1 keeps the unsigned count from wrapping when there are no children.
std::vector<engine::GameObject*> poolCardsCharacters::cards() const {
    std::vector<engine::GameObject*> out;
    engine::GameObject* o = gameObject();
    for (size_t i = 0; i + 1 < o->childCount(); ++i) out.push_back(o->child(i));
    return out;
}

engine::GameObject* poolCardsCharacters::front() const {
    auto all = cards();
    return all.empty() ? nullptr : all.back();
}

void poolCardsCharacters::onEnable() {
    Arrange();
    // A step of 0 leaves the card number as it is and only brings it into range.
    Next(0);
}

// Moves the counter in a circle over the entries of slidsStart: with 20 of them, 19 + 1 becomes 0
// and 0 - 1 becomes 19. The log shows the number before it wraps. The cards themselves do not
// follow this counter but the sibling order.
void poolCardsCharacters::Next(int j) {
    count += j;
    engine::log("album: card " + std::to_string(count));
    const int n = static_cast<int>(slidsStart.size());
    if (count <= -1) count = n - 1;
    if (count >= n) count = 0;
}

void poolCardsCharacters::Arrange() {
    auto all = cards();
    const int n = static_cast<int>(all.size());
    for (int i = 0; i < n; ++i) {
        const int place = n - 1 - i;  // 0 is the front
        // Cards deeper than the list of heights share its last one and get kBackScale. With 6
        // cards and 4 heights, the back card has place 5 and uses kPlaces[3].
        const int k = std::min(place, static_cast<int>(kPlaces.size()) - 1);
        SetY(all[static_cast<size_t>(i)], kPlaces[static_cast<size_t>(k)]);
        SetScale(all[static_cast<size_t>(i)],
                 place >= static_cast<int>(kPlaces.size()) ? kBackScale : 1.f - kScaleStep * k);
    }
    enableButtons(true);
}

void poolCardsCharacters::showTexts(engine::GameObject* card, bool on) {
    for (size_t i = 2; i <= 6; ++i)
        if (auto* part = card->child(i)) part->setActive(on);
}

// With false the buttons of all cards are off, the front one included; with true only the front
// card's buttons work. Children 8 and 9 carry them.
void poolCardsCharacters::enableButtons(bool frontOnly) {
    engine::GameObject* f = front();
    for (engine::GameObject* card : cards())
        for (size_t b : {size_t{8}, size_t{9}})
            if (auto* child = card->child(b))
                if (auto* button = child->getComponent<engine::Button>())
                    button->interactable = frontOnly && card == f;
}

void poolCardsCharacters::Shift(bool forward) {
    if (moving_ || cards().size() < 2) return;
    // Set before the routine starts, so a second click during the move is refused. The routine
    // also relies on the check above for having at least two cards.
    moving_ = true;
    Next(forward ? 1 : -1);
    VolumeValue::PlaySFX("open_paper");
    startRoutine(move(forward));
}

// Forward, the front card slides away and the others each come one place nearer, and the sibling
// order changes at the end. Backward, the order changes first and the cards then slide to the
// places it gives them.
engine::Routine poolCardsCharacters::move(bool forward) {
    enableButtons(false);
    auto all = cards();
    const int n = static_cast<int>(all.size());
    const int last = static_cast<int>(kPlaces.size()) - 1;
    auto placeY = [&](int place) { return kPlaces[static_cast<size_t>(std::min(place, last))]; };
    auto placeScale = [&](int place) { return place > last ? kBackScale : 1.f - kScaleStep * place; };
    if (!forward) {
        // The back card comes round to the front, from below the screen.
        engine::GameObject* back = all.front();
        // With n cards the child that is not a card has index n, so n - 1 is the front place just
        // before it. The list is read again below because the order has changed.
        back->setSiblingIndex(n - 1);
        SetY(back, kGoneHeight);
        SetScale(back, 1.f);
        all = cards();
    }
    // The card that comes to the front shows its texts as it moves.
    if (n >= 2) showTexts(forward ? all[static_cast<size_t>(n - 2)] : all.back(), true);
    std::vector<float> fromY, toY, fromS, toS;
    for (int i = 0; i < n; ++i) {
        const int place = n - 1 - i;
        engine::GameObject* card = all[static_cast<size_t>(i)];
        fromY.push_back(GetY(card));
        fromS.push_back(card->transform().localScale().x);
        // Place 0 leaves at full size; place 1 takes the height and scale of place 0, and so on.
        if (forward) {
            toY.push_back(place == 0 ? kGoneHeight : placeY(place - 1));
            toS.push_back(place == 0 ? 1.f : placeScale(place - 1));
        } else {
            toY.push_back(placeY(place));
            toS.push_back(placeScale(place));
        }
    }
    // Each frame is worked out from the stored start and end values, so rounding does not add up,
    // and the time share is capped at 1 so that a long frame cannot overshoot.
    for (double t = 0; t < kMoveSeconds;) {
        co_await engine::nextFrame();
        t += world().time().deltaTime;
        const float k = MathAnimFunction::EasingInverseSquare(
            static_cast<float>(std::min(t / kMoveSeconds, 1.0)));
        for (int i = 0; i < n; ++i) {
            const size_t u = static_cast<size_t>(i);
            if (!all[u]) continue;
            SetY(all[u], fromY[u] + (toY[u] - fromY[u]) * k);
            SetScale(all[u], fromS[u] + (toS[u] - fromS[u]) * k);
        }
    }
    // Waits until the slide is over, so the leaving card keeps its front place in the order while
    // it moves. From A B C D, with D in front, the order becomes D A B C and C is the new front.
    if (forward) all.back()->setSiblingIndex(0);
    // Puts the cards on their exact places for the new order and turns the new front card's
    // buttons on, before moving_ allows the next shift.
    Arrange();
    moving_ = false;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CardsCharactors, "CardsCharactors")
ENGINE_COMPONENT(tavelle::poolCardsCharacters, "poolCardsCharacters")
ENGINE_OPERATION(tavelle::CardsCharactors, "LoadInfo", &tavelle::CardsCharactors::LoadInfo)
ENGINE_OPERATION(tavelle::CardsCharactors, "SetHirarchy", &tavelle::CardsCharactors::SetHirarchy)
ENGINE_OPERATION(tavelle::CardsCharactors, "SetHirarchyBack", &tavelle::CardsCharactors::SetHirarchyBack)
ENGINE_OPERATION(tavelle::poolCardsCharacters, "Next", &tavelle::poolCardsCharacters::Next)

TAVELLE_CLASS_RESET(tavelle::poolCardsCharacters, &tavelle::poolCardsCharacters::ResetStatics)

/*
 * Fills an ingredient card from an identifier such as "honeySpiceMortar", whose tail names the
 * station that prepares it. SetInfo sets the sign, frame, picture and name once; update then
 * follows the stock and keeps ready current. The static helpers take the identifier apart in
 * different ways: GetName cuts a station word for the text key, while GetOriginName cuts it only
 * for listed ingredients, for the category lookup. CouldronInBook reads ready, d and
 * nameIngridient from the active cards.
 */
#include "story/card_in_potions_book.h"

#include <algorithm>
#include <array>
#include <regex>
#include <set>

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "story/letters_ui.h"

namespace tavelle {
namespace {

// The order is fixed: an index here is also the sign index, apart from "Empty", which SignIndex
// maps to 5.
constexpr std::array<const char*, 5> kWords = {"DoubleBoiler", "CoffeeGrinder", "SpiceMortar", "Drying",
                                               "Empty"};

// A station word counts when a non-digit comes before it and a word
// boundary after it.
const std::regex& wordPattern(size_t i) {
    // Compiled once, on first use, because building a regex is costly. The pattern needs one
    // character before the word, so "Drying" alone doesn't match while "nettleDrying" does. The
    // index must be below 5.
    static const std::array<std::regex, 5> patterns = [] {
        std::array<std::regex, 5> p;
        for (size_t k = 0; k < kWords.size(); ++k) p[k] = std::regex(std::string("\\D") + kWords[k] + "\\b");
        return p;
    }();
    return patterns[i];
}

// The processed identifiers whose raw ingredient the book names, by station.
const std::set<std::string>& processedWithOrigin() {
    // Holds full identifiers such as "nettleDrying", so the same plant with another station word
    // is not in the set unless listed there too.
    static const std::set<std::string> names = [] {
        std::set<std::string> s;
        for (const char* n : {"periwinkle", "barosma",  "whitetail", "boldo",     "buranchik",  "valerian",
                              "verbena",    "heather",  "mastitis",  "liverwort", "flyagaric",  "volnushka",
                              "calyx",      "shiitake", "morels",    "matsutake", "stropharia", "hole",
                              "marine",     "cobweb",   "honey",     "oyster"})
            s.insert(std::string(n) + "SpiceMortar");
        for (const char* n :
             {"hypoxia", "gentian", "elecampane", "loosestrife", "dioscorea", "oregano", "goldenrod",
              "willow", "hyssop", "calendula", "barberry", "cowberry", "ravenEye", "figs", "blueberry",
              "dropsy", "honeysuckle", "cranberry", "nightshade"})
            s.insert(std::string(n) + "DoubleBoiler");
        for (const char* n : {"hibiscus", "fireweed", "nettle", "hemanthus", "lavender", "lespedeza",
                              "pancration", "saxifrage", "broom", "chamomile"})
            s.insert(std::string(n) + "Drying");
        for (const char* n :
             {"turmeric", "coriander", "blackPepper", "thyme", "caraway", "cinnamon", "carnation", "basil",
              "saffron", "dill", "Muscat", "Acorn", "Cocoa", "Tamarind"})
            s.insert(std::string(n) + "CoffeeGrinder");
        return s;
    }();
    return names;
}

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void CardInPotionsBook::describe(engine::TypeBuilder<CardInPotionsBook>& t) {
    t.field("conditins", &CardInPotionsBook::conditins)
        .field("cardFrame", &CardInPotionsBook::cardFrame)
        .field("cardsFrames", &CardInPotionsBook::cardsFrames)
        .field("condition", &CardInPotionsBook::condition)
        .field("namePotion", &CardInPotionsBook::namePotion)
        .field("mainFavicon", &CardInPotionsBook::mainFavicon)
        .field("count", &CardInPotionsBook::count)
        .field("herbsSprites", &CardInPotionsBook::herbsSprites)
        .field("berriesSprites", &CardInPotionsBook::berriesSprites)
        .field("spicesSprites", &CardInPotionsBook::spicesSprites)
        .field("mashroomsSprites", &CardInPotionsBook::mashroomsSprites)
        .field("conesSprites", &CardInPotionsBook::conesSprites)
        .field("nutsSprites", &CardInPotionsBook::nutsSprites)
        .field("vegSprites", &CardInPotionsBook::vegSprites);
}

// Returns the first match in the order of kWords, or an empty string if the identifier names no
// station.
std::string CardInPotionsBook::StationWord(const std::string& name) {
    for (size_t i = 0; i < kWords.size(); ++i)
        if (std::regex_search(name, wordPattern(i))) return kWords[i];
    return {};
}

int CardInPotionsBook::SignIndex(const std::string& name) {
    // The sign list has "none" at 4, ahead of the vegetable sign, hence the shift: "nettleDrying"
    // gives 3, an "Empty" identifier gives 5, and one without a station word gives 4.
    for (size_t i = 0; i < kWords.size(); ++i)
        if (std::regex_search(name, wordPattern(i))) return i == 4 ? 5 : static_cast<int>(i);
    return 4;
}

std::string CardInPotionsBook::GetName(const std::string& name) {
    for (size_t i = 0; i < kWords.size(); ++i) {
        std::smatch m;
        // The match begins at the character before the station word, and the 1 keeps that
        // character. In "nettleDrying" it begins at 5, so the first 6 characters, "nettle",
        // remain.
        if (std::regex_search(name, m, wordPattern(i)))
            return name.substr(0, static_cast<size_t>(m.position(0)) + 1);
    }
    return name;
}

std::string CardInPotionsBook::GetOriginName(const std::string& name) {
    // An unlisted identifier comes back whole, even if it ends in a station word, and is then
    // looked up under its full name.
    if (!processedWithOrigin().count(name)) return name;
    for (const char* w : {"SpiceMortar", "DoubleBoiler", "Drying", "CoffeeGrinder"}) {
        const std::string word = w;
        if (name.size() > word.size() && name.compare(name.size() - word.size(), word.size(), word) == 0)
            return name.substr(0, name.size() - word.size());
    }
    return name;
}

int CardInPotionsBook::GetCount(const std::string& name) {
    // This vegetable's stock is kept under another key, so its identifier can't be used directly.
    if (name == "VegBrusselsSproutsEmpty") return Game::prefs().getInt("brusselsSprouts");
    return Game::prefs().getInt(name);
}

void CardInPotionsBook::SetSpecialSign(const std::string& n) {
    const int sign = SignIndex(n);
    // Set before the early return, so the vegetable flag is right even on a card without a sign
    // object. CouldronInBook uses it to choose between baking and brewing.
    d = sign == 5;
    if (!condition) return;
    // A list shorter than the index counts as having no picture, and the image is switched off
    // rather than left with the previous ingredient's sign.
    const std::string sprite = sign < static_cast<int>(conditins.size()) ? conditins[sign] : "";
    // "None" has no picture: the sign is simply not drawn.
    if (auto* image = condition->getComponent<engine::Image>()) image->setEnabled(!sprite.empty());
    if (!sprite.empty()) SetPicture(condition.get(), sprite, "CardInPotionsBook");
}

void CardInPotionsBook::SetCardFrame(const std::string& n) {
    // The first six categories are searched by raw ingredient, so "honeySpiceMortar" is looked up
    // as "honey". Vegetables are searched by the full identifier. A name in several lists takes
    // the first.
    const std::string o = GetOriginName(n);
    int frame = -1;
    if (contains(herbsSprites, o)) frame = 0;
    else if (contains(berriesSprites, o)) frame = 1;
    else if (contains(spicesSprites, o)) frame = 2;
    else if (contains(mashroomsSprites, o)) frame = 3;
    else if (contains(conesSprites, o)) frame = 4;
    else if (contains(nutsSprites, o)) frame = 5;
    else if (contains(vegSprites, n)) frame = 6;
    if (frame < 0) return;  // no category: the frame stays as it was
    if (frame < static_cast<int>(cardsFrames.size()))
        SetPicture(cardFrame.get(), cardsFrames[frame], "CardInPotionsBook");
}

// May be called again on the same card for another ingredient. The identifier is kept because
// update counts the stock by it.
void CardInPotionsBook::SetInfo(const std::string& n, const std::string& picture) {
    nameIngridient = n;
    SetSpecialSign(n);
    SetCardFrame(n);
    SetPicture(mainFavicon.get(), picture, "CardInPotionsBook");
    const std::string nameKey = GetName(n);
    // A vegetable's tally has a name of its own when its short key has none.
    std::string text = TextIfAny(nameKey);
    if (text.empty()) text = TextOf(n, "CardInPotionsBook");
    SetLabel(namePotion.get(), text);
    // Set here as well as in update, so that a reader in the same frame doesn't see the previous
    // ingredient's state.
    ready = GetCount(n) > 0;
    // No ordinary stock equals -1, so the next update writes the count label even if the new
    // ingredient has the same stock as the old one.
    shown_ = -1;
}

void CardInPotionsBook::update() {
    if (nameIngridient.empty()) return;
    const int c = GetCount(nameIngridient);
    ready = c > 0;
    // The label is rewritten only when the number changes, while ready is refreshed in each frame
    // that has an ingredient.
    if (c == shown_) return;
    shown_ = c;
    SetLabel(count.get(), std::to_string(c));
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CardInPotionsBook, "CardInPotionsBook")

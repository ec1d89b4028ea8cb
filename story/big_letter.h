#pragma once
// The big letter card: the sender's portrait, name and one-line description,
// the letter's text, its price on a pay badge that bobs while the ordered
// potion is in stock, the potion's constellation that two hints of 10 coins
// reveal (first as a dark silhouette, then in full), and the send button
// that answers the letter with one potion from the stock. Answering puts the
// letter's price into the day's earnings ("MoneyReserve"), paid out at the
// next sleep. The same card shows the day's pie orders in a form without
// hints and without sending.
//
// The card's first three children are the parts that only an open letter
// shows (the send button, the hints and the pay badge); they are hidden
// once the letter is answered.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LetterManager;

class BigLetter : public engine::Component {
public:
    engine::Ref<engine::GameObject> favicon;  // sender's face
    engine::Ref<engine::GameObject> nameCh;   // labels
    engine::Ref<engine::GameObject> price;
    engine::Ref<engine::GameObject> potionDescription;
    engine::Ref<engine::GameObject> nameChDescription;
    std::vector<std::string> starsLines;  // constellation pictures, parallel to namePotions
    std::vector<std::string> namePotions;
    engine::Ref<engine::GameObject> imageStars;
    engine::Ref<engine::GameObject> button;  // the send button
    engine::Ref<engine::GameObject> coins;   // the pay badge
    engine::Ref<engine::GameObject> done;    // the answered mark
    engine::Ref<LetterManager> manager;
    engine::Ref<engine::GameObject> Quest;   // offers the second hint
    engine::Ref<engine::GameObject> Quest0;  // offers the first hint
    engine::Ref<engine::GameObject> tutor4;  // lesson steps (may be absent)
    engine::Ref<engine::GameObject> tutor11;
    engine::Ref<engine::GameObject> screen;  // the modal the card sits on

    std::string namePotion;
    int lettersId = 0;
    std::map<std::string, std::string> lines;  // potion -> constellation picture

    // Hint colours of the constellation image.
    static constexpr float kHintBrown[4] = {0.1333333f, 0.07450981f, 0.04313726f, 1.f};
    static constexpr int kHintPrice = 10;
    static constexpr float kBadgeLow = -10.f, kBadgeHigh = 20.f, kBadgeRate = 0.8f;
    static constexpr float kNoStockAlpha = 0.35f;

    static void describe(engine::TypeBuilder<BigLetter>& t);

    void awake() override;
    void update() override;

    // Fills the card for letter slot `lettersId` (`favicon` is not used).
    // `itsPie` is the pie-order form: the strings are shown as given.
    void SetInfo(const std::string& favicon, const std::string& nameCh, const std::string& namePotion,
                 const std::string& price, const std::string& potionDescription, int lettersId, bool itsPie);
    // Buys hint i (1 or 2) for 10 coins.
    void Question(int i);
    // Answers the shown letter with one potion of the stock.
    void Send();
    // Enables the send button while the ordered potion is in stock.
    void CheckOrder();
    // Hides the card's screen and refreshes the letters panel.
    void CloseCard();

    // The price of letter slot `lettersId`: fixed the first time (a random
    // integer within 15 of `price`), the same ever after until the slot is
    // reset; 0 for a slot outside 0 to 3.
    static int SetPrice(int price, int lettersId);
    // The description key of a letter: an "R" description is drawn once
    // from the potion's four random descriptions and kept with the slot.
    static std::string PotionDescriptionConnector(const std::string& namePotion,
                                                  const std::string& potionDescription, int lettersId);
    static int GetCount(const std::string& name);
    // Adds i, taken as a 16-bit signed amount.
    static void AddOrTakeCount(const std::string& paramName, int i);

    bool bobbing() const { return bobbing_; }

private:
    void buildLines();
    void showHint(int state);
    void fadeBadge(float alpha);
    void showFirstChildren(bool on);
    void setSendEnabled(bool on, const std::string& reason = {});
    void fillSender(const std::string& sender);
    std::string constellationOf(const std::string& potion) const;

    bool bobbing_ = false;
    float bobT_ = 0.f;
    bool bobUp_ = true;
};

}  // namespace tavelle

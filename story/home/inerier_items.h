#pragma once
// One card of the interior store: a category of furnishings ("ids" + N in
// the store, the placed item under "id" + N). The player pages through the
// category's items (entries without a picture are skipped), buys the one
// shown (coins; crystals for the category's resident, after a confirmation),
// places it or takes it away. Item 62 is a visitor's gift: locked until the
// gift sets it, then placed for free. Item 63 is the category's resident.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class InerierItems : public engine::Component {
public:
    std::string nameId;                              // the category's list key, "ids" + N
    std::vector<std::string> sprites;                // item pictures by item number; "" = no item
    std::vector<int> prices;                         // item prices by item number
    engine::Ref<engine::GameObject> spriteRenderer;  // the card's picture (an image)
    engine::Ref<engine::GameObject> nameItem;        // optional name label
    engine::Ref<engine::GameObject> price;           // the price tag; its first child is the label
    engine::Ref<engine::GameObject> put;             // the place button
    engine::Ref<engine::GameObject> stay;            // the placed mark with the take-away button
    engine::Ref<engine::GameObject> mask;            // the lock over a gift item
    engine::Ref<engine::GameObject> buttonNext;
    engine::Ref<engine::GameObject> buttonBack;
    engine::Ref<engine::GameObject> confirm;  // asks before crystals are spent
    bool itsOne = false;                      // one item, no paging
    bool itsLiveItem = false;                 // sells the category's resident

    int count = 0;  // the item shown

    static constexpr int kGiftItem = 62;
    static constexpr int kResidentItem = 63;
    static constexpr const char* kGiftReason = "HomeGiftLocked";
    static constexpr const char* kNotOwnedReason = "HomeNotOwned";

    static void describe(engine::TypeBuilder<InerierItems>& t);

    void Switch(int i);
    void Buy();
    void ConfirmBuy();
    void CancelBuy();
    // The lock over a gift item was tapped: says why it cannot be bought.
    void Locked();
    void Put();
    void Remove();
    void AddItem(int c);
    void UpdatePrice(int c);
    void Place(bool notOwned);
    void AddPlace();
    void OnMasks();
    int GetIdInfo() const;
    std::vector<unsigned char> GetIdsInfo() const;

    // "id" + N for the list key "ids" + N.
    std::string placedKey() const;
    // The resident living in a category, "" when none.
    static std::string ResidentOf(const std::string& list);

    void start() override;
    void onEnable() override;

private:
    void showName();
    bool started_ = false;
};

}  // namespace tavelle

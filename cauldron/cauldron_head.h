#pragma once
// The cauldron's selector head: the brew list of up to four ingredients,
// filled by taps on the inventory cards, checked against the recipe table
// after every change. A matching unlocked recipe shows its potion icon and
// the brew button; brewing takes one unit of every entry from stock and
// shows the result card. The potion itself is credited later, when its
// constellation is drawn (PointsCauldronManager).
//
// In bake mode (the pie menu) the same head shows the button of the matched
// pie instead of the brew button.
//
//   images        the four brew-list slots, filled left to right
//   index_        ingredients in the brew list (0..4)
//   buttonClose   the sheet's close button, faded out after brewing
//   recipts       the recipe table in priority order (the content's table,
//                 loaded when the head wakes if the scene lists none)
//   recipt        the brew in progress; recipt.n1 is the brew list
//   cancel        remove-last button, shown while the list is not empty
//   drop          the brew button
//   favi          icon of the matched potion
//   resFavi, namePotionRes   the result card's icon and name label
//   resultCard    the result card itself, shown by a brew
//   sheet         the ingredient sheet, put away 1 s after a brew
//   namePotion    the matched potion ("" when none); kept after brewing
//   OftenPos      bake mode: moved away once a pie is chosen
//   itsBake       bake mode
//   pumpkinPie ... witchCabbage   bake mode: the five pie buttons
//   bakeGame      bake mode: the object whose "StartPie" a pie button calls
//                 (the pie game's controller)
#include <string>
#include <vector>

#include "cauldron/potion_ingridiens.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "garden/ingredient_card_target.h"

namespace tavelle {

class CauldronHead : public IngredientCardTarget {
public:
    std::vector<engine::Ref<engine::Image>> images;
    int index_ = 0;
    engine::Ref<engine::Image> buttonClose;
    std::vector<PotionIngridiens> recipts;
    PotionIngridiens recipt;
    engine::Ref<engine::Image> cancel;
    engine::Ref<engine::Image> drop;
    engine::Ref<engine::Image> favi;
    engine::Ref<engine::Image> resFavi;
    engine::Ref<engine::GameObject> namePotionRes;
    engine::Ref<engine::GameObject> resultCard;
    engine::Ref<engine::GameObject> sheet;
    std::string namePotion;
    engine::Ref<engine::GameObject> OftenPos;
    bool itsBake = false;
    engine::Ref<engine::Image> pumpkinPie;
    engine::Ref<engine::Image> brusselsMystery;
    engine::Ref<engine::Image> favoriteTreatOfFrogs;
    engine::Ref<engine::Image> theMagicOfFire;
    engine::Ref<engine::Image> witchCabbage;
    engine::Ref<engine::GameObject> bakeGame;

    static void describe(engine::TypeBuilder<CauldronHead>& t) {
        t.field("images", &CauldronHead::images)
            .field("buttonClose", &CauldronHead::buttonClose)
            .field("cancel", &CauldronHead::cancel)
            .field("drop", &CauldronHead::drop)
            .field("favi", &CauldronHead::favi)
            .field("resFavi", &CauldronHead::resFavi)
            .field("namePotionRes", &CauldronHead::namePotionRes)
            .field("resultCard", &CauldronHead::resultCard)
            .field("sheet", &CauldronHead::sheet)
            .field("OftenPos", &CauldronHead::OftenPos)
            .field("itsBake", &CauldronHead::itsBake)
            .field("pumpkinPie", &CauldronHead::pumpkinPie)
            .field("brusselsMystery", &CauldronHead::brusselsMystery)
            .field("favoriteTreatOfFrogs", &CauldronHead::favoriteTreatOfFrogs)
            .field("theMagicOfFire", &CauldronHead::theMagicOfFire)
            .field("witchCabbage", &CauldronHead::witchCabbage)
            .field("bakeGame", &CauldronHead::bakeGame);
    }

    // Loads the recipe table (potions, or pies in bake mode) unless one is set.
    void awake() override;

    // Adds `name` to the brew list. Refused, with a reason on the alert
    // banner, when the list is full or would hold more of `name` than the
    // stock has.
    void SetInformation(const std::string& favicon, const std::string& name) override;
    void Cancel();
    void Check();
    static bool GetInfoOfPotions(const std::string& namePotion);
    void Drop();
    void CCClose();
    static void AddOrTakeCount(const std::string& paramName, int16_t i);
    static int GetCount(const std::string& name);
    void BakeLis(const std::string& name);
    // A pie button: the brew list goes in (Drop) and the pie game starts
    // for `name`. Refused, with a reason, for a pie that is not the matched
    // one or without a pie game to start.
    void BakePie(const std::string& name);
    // The greenhouse tallies brussels sprouts under this key, while the pie
    // table spells them "VegBrusselsSproutsEmpty": bake mode reads the pies
    // through this name so those pies can be made from the greenhouse's crop.
    static constexpr const char* kBrusselsTally = "VegBrusselssproutsEmpty";

    // The potion whose ingredients the last brew of this visit took ("" when
    // nothing was brewed yet); the constellation and the credit follow it.
    const std::string& brewed() const { return brewed_; }
    // Marks the brewed potion as credited: a potion is credited once per brew.
    void ClearBrewed() { brewed_.clear(); }

    // Each inventory card feeding this head shows what is left of its
    // ingredient once the brew list's entries are taken out.
    void ShowCountsLeft();

private:
    void clearDisplay();
    void showButton(engine::Image* image, bool shown);
    std::vector<engine::Image*> pieButtons() const;
    std::string brewed_;
    float closeFade_ = -1.f;
    bool putSheetAway_ = false;
    glm::vec4 closeFrom_{1.f};
    void update() override;
};

}  // namespace tavelle

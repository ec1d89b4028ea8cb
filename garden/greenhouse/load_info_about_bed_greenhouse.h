#pragma once
// One greenhouse bed. Its whole state is in the store under the bed key B:
// B (1 when owned), B+"Phase" (0 empty, 1 sown, 2 growing, 3 ripe,
// 4 pulled out), B+"Vegetable" (the vegetable sown last) and B+"Watering"
// (the tick stamp at which the growing vegetable is ripe). LoadInfo shows
// the stored phase, so a bed resumes where it was whenever the scene opens.
//
//   buyBedGrennhouse   the purchase control; its nameBed is the bed key
//   namesVegetables    the vegetables this bed can grow, with, parallel:
//   min, max           start and ripe scale
//   objs               the growing vegetable (stage 2), tapped to pull it out
//   objsEtap3          the pulled vegetable (stage 3); its parent's animator
//                      has a state named after the vegetable
//   PlusPlent, Ground, _bucket, _seed, infoAboutAllVegetables
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class BucketButton;
class BuyBedGrennhouse;
class InfoAboutAllVegetables;

class LoadInfoAboutBedGreenhouse : public engine::Component {
public:
    // Phases of a bed.
    static constexpr int kEmpty = 0, kSown = 1, kGrowing = 2, kRipe = 3, kPulled = 4;
    static constexpr double kGrowSeconds = 10;  // from watering to ripe
    static constexpr double kPutAwaySeconds = 0.9;
    static constexpr int kSeedPrice = 10;

    engine::Ref<BuyBedGrennhouse> buyBedGrennhouse;
    std::string nameBed;
    std::vector<std::string> namesVegetables;
    std::vector<float> min;
    std::vector<float> max;
    std::vector<engine::Ref<engine::GameObject>> objs;
    std::vector<engine::Ref<engine::GameObject>> objsEtap3;
    engine::Ref<engine::GameObject> PlusPlent;
    engine::Ref<engine::GameObject> Ground;
    engine::Ref<BucketButton> _bucket;
    engine::Ref<engine::GameObject> _seed;
    engine::Ref<InfoAboutAllVegetables> infoAboutAllVegetables;

    static void describe(engine::TypeBuilder<LoadInfoAboutBedGreenhouse>& t);

    // "Veg" + the name in title case (first letter upper, the rest lower) + "Empty".
    static std::string TallyKey(const std::string& vegetable);

    bool Owned() const;
    int Phase() const;
    std::string Vegetable() const;

    void LoadInfo();
    void SetInfo(const std::string& name);
    void StartTimer();
    void PullOut();
    void ToInvaentar();
    void TimerCheck();

    void onEnable() override;

private:
    void buildMaps();
    void hidePurchase();
    void hideVegetables();
    void show(const engine::Ref<engine::GameObject>& o, bool on);
    void showPhase(int phase);
    engine::GameObject* stage2(const std::string& name) const;
    engine::GameObject* stage3(const std::string& name) const;
    engine::Routine grow(engine::Ref<engine::GameObject> plant, float ripeScale);

    std::map<std::string, float> min_, max_;
    std::map<std::string, engine::GameObject*> objs_, objsEtap3_;
    engine::RoutineId growth_ = 0;
};

}  // namespace tavelle

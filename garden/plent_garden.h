#pragma once
// One planting spot of the garden (a bed half, a bed, or a mushroom spot),
// keyed by `nameParam`. Its state is in the store; this component shows it
// and runs the once-a-second countdown that moves a watered or fertilized
// plant on when its time is up, even after the game was closed.
//
//   Plant        the planting control (its tap opens the seed selector)
//   Proces       the need indicator (water, fertilizer)
//   Done         the ripe plant or ripe mushroom; its tap harvests
//   text         the countdown label; its parent is shown while a countdown runs
//   stages       garden spots: the planted, watered and ripe looks
//   moshrooms    mushroom spots: the species objects, by species index
//   animatorWatering, animatorFeritalize   the tools' animations ("watering", "fertilize0")
//   iconGardenBed, plantGardenManager, tutor6
// The first child of the spot is its highlight.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace engine {
class Animator;
}

namespace tavelle {

class IconGardenBed;
class PlantGardenManager;

class PlentGarden : public engine::Component {
public:
    std::string nameParam;
    bool istGarden = true;
    engine::Ref<engine::GameObject> Plant;
    engine::Ref<engine::GameObject> Proces;
    engine::Ref<engine::GameObject> Done;
    engine::Ref<engine::GameObject> text;
    std::vector<engine::Ref<engine::GameObject>> stages;
    engine::Ref<engine::Animator> animatorWatering;
    engine::Ref<engine::Animator> animatorFeritalize;
    engine::Ref<IconGardenBed> iconGardenBed;
    engine::Ref<PlantGardenManager> plantGardenManager;
    std::vector<engine::Ref<engine::GameObject>> moshrooms;
    engine::Ref<engine::GameObject> tutor6;

    bool animationWateringPlay = false;
    bool animationFertializingPlay = false;
    bool itsAFirstIn = true;
    engine::Ref<engine::GameObject> lightAnim;

    static void describe(engine::TypeBuilder<PlentGarden>& t);

    // Shows the spot as its stored condition says.
    void GetCondition();
    // The countdown: every second, the first tick 0.01 s from now; it stops
    // itself when nothing is left to wait for.
    void StartTimer();
    void StopTimer();
    bool timerRunning() const;
    // One countdown tick; returns the label's text.
    std::string GetTime();
    // The highlight: shown and pulsing / hidden.
    void StartAnimation();
    void DisableAllLigth();

    void onEnable() override;
    void start() override;

private:
    void showGarden(int c);
    void showMushroom(int c);
    void showCountdown(bool on);
    void tickWatering(const std::string& timerKey, bool fertilizing);
    engine::Routine growMushroom(std::string timeKey, int species);
    engine::Routine CloseAnimReload();
    std::string countdown_;
    engine::RoutineId pulse_ = 0;
    engine::RoutineId growth_ = 0;
};

}  // namespace tavelle

#pragma once
// The "Bake" scene's controller. A pie chosen (its button, or the cauldron
// head's pie button once the vegetables went in) colours the four circles
// after the pie's vegetables, hides the choice panel and starts the
// vegetables and the 60 s clock. Four catches win: the win card shows the
// pie, the clock stops and one pie goes into stock. Time up shows the
// time-up panel and stops the vegetables; no pie is added.
//
//   bg                 the pie choice panel
//   circle             the four circles
//   vegetablesSpawner, timerManager
//   modalEndTime       the time-up panel
//   modalWinGame       the win card; winImage shows the pie on it
//   pieSprites         the five finished-pie pictures, in pie order
//   open               the shared success panel (its close button leaves)
//   pieType            the chosen pie (a PieType number)
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "minigames/bake/bake_timer.h"
#include "minigames/bake/circle_zone.h"
#include "minigames/bake/vegetables_spawner.h"
#include "stations/open_succeed_mini_game_panel.h"

namespace tavelle {

class Bootstraper : public engine::Component {
public:
    engine::Ref<engine::GameObject> bg;
    std::vector<engine::Ref<CircleZone>> circle;
    engine::Ref<VegetablesSpawner> vegetablesSpawner;
    engine::Ref<TimerManager> timerManager;
    engine::Ref<engine::GameObject> modalEndTime;
    engine::Ref<engine::GameObject> modalWinGame;
    engine::Ref<engine::Image> winImage;
    engine::Ref<engine::GameObject> winName;
    std::vector<std::string> pieSprites;
    engine::Ref<OpenSucceedMiniGamePanel> open;
    int pieType = 0;

    static void describe(engine::TypeBuilder<Bootstraper>& t) {
        t.field("bg", &Bootstraper::bg)
            .field("circle", &Bootstraper::circle)
            .field("vegetablesSpawner", &Bootstraper::vegetablesSpawner)
            .field("timerManager", &Bootstraper::timerManager)
            .field("modalEndTime", &Bootstraper::modalEndTime)
            .field("modalWinGame", &Bootstraper::modalWinGame)
            .field("winImage", &Bootstraper::winImage)
            .field("winName", &Bootstraper::winName)
            .field("pieSprites", &Bootstraper::pieSprites)
            .field("open", &Bootstraper::open)
            .field("pieType", &Bootstraper::pieType);
    }

    void awake() override;
    void start() override;

    void OnPumpkinPieButtonClick() { choose(PieType::PumpkinPie); }
    void OnFavoriteTreatOfFrogsButtonClick() { choose(PieType::FavoriteTreatOfFrogs); }
    void OnBrusselsMysteryButtonClick() { choose(PieType::BrusselsMystery); }
    void OnFireMagicButtonClick() { choose(PieType::FireMagic); }
    void OnWitchCabbageButtonClick() { choose(PieType::WitchCabbage); }
    // The pie with stock key `name`; an unknown key is logged and ignored.
    void StartPie(const std::string& name);

    void StartGame(const PieRecipe& recipe);
    void HandleGameWon();
    void EndGame();
    // The time-up panel's retry: a fresh round from the pie choice.
    void Retry();
    // The time-up panel's leave: back where the player came from.
    void Leave();

    bool playing() const { return playing_; }

private:
    void choose(PieType type);
    bool playing_ = false;
};

// Sets the colour map from the scene's eleven circle sprites, in
// VegetablesType order, and rebuilds the recipes so their circles take them.
class VegetableSpriteMapping : public engine::Component {
public:
    std::vector<std::string> circles;
    static void describe(engine::TypeBuilder<VegetableSpriteMapping>& t) {
        t.field("circles", &VegetableSpriteMapping::circles);
    }
    void awake() override;
};

}  // namespace tavelle

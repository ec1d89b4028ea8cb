/*
 * Drives a round of the pie game through three collaborators: the circles, the vegetable spawner
 * and the clock. A pie button or StartPie leads to choose, which looks up the recipe and hands it
 * to StartGame. The round then ends in HandleGameWon, called back by the spawner, or in EndGame,
 * and Retry brings the scene back to the pie choice. The playing_ flag ties these steps together:
 * StartGame raises it, those three lower it, and choose refuses a new pie while it is up.
 */
#include "minigames/bake/bootstraper.h"

#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/ingredient_text.h"
#include "shell/label_text.h"
#include "shell/load_scene_ui.h"
#include "shell/volume_value.h"

namespace tavelle {

// The position in circles is the VegetablesType number, so circles[6] becomes the Pumpkin colour.
// Entries past the eleventh are ignored, and a short list leaves the later vegetables without a
// colour.
void VegetableSpriteMapping::awake() {
    auto& map = VegetableColorMapping::ColorMap();
    map.clear();
    for (size_t i = 0; i < circles.size() && i < static_cast<size_t>(kVegetableCount); ++i)
        map[static_cast<VegetablesType>(i)] = circles[i];
    // Recipes copy the sprite names while they are built, so a list built before the map was
    // filled would keep its old colours.
    RecipeManager::Rebuild();
}

void Bootstraper::awake() {
    if (vegetablesSpawner) vegetablesSpawner->OnGameWon = [this] { HandleGameWon(); };
}

void Bootstraper::start() {
    // Circles are out of play until a pie is chosen.
    for (auto& c : circle)
        if (c) c->gameObject()->setActive(false);
}

void Bootstraper::StartPie(const std::string& name) {
    if (auto type = PieTypeFromKey(name)) choose(*type);
    else engine::log("Bootstraper " + gameObject()->path() + ": no pie \"" + name + "\"; nothing baked");
}

void Bootstraper::choose(PieType type) {
    // A click during a round is dropped, so the running recipe, circles and clock stay as they
    // are.
    if (playing_) return;
    StartGame(RecipeManager::GetRecipes(type));
}

void Bootstraper::StartGame(const PieRecipe& recipe) {
    pieType = static_cast<int>(recipe.pieType);
    // Must come before SpawnVegetables: it refills the spawn points that earlier catches removed,
    // and with none left the spawner would report a win at once.
    if (vegetablesSpawner) vegetablesSpawner->ResetRound();
    // The bound of 4 is the size of the recipe's arrays. An unset circle is skipped but keeps its
    // index, so circle 2 still gets vegetable 2.
    for (size_t k = 0; k < circle.size() && k < 4; ++k) {
        CircleZone* c = circle[k].get();
        if (!c) continue;
        c->gameObject()->setActive(true);
        c->type = static_cast<int>(recipe.requiredVegetables[k]);
        if (c->picture) c->picture->sprite = recipe.circlesColor[k];
        if (c->hint) c->hint->sprite = VegetableSprite(recipe.requiredVegetables[k]);
    }
    if (bg) bg->setActive(false);
    if (modalEndTime) modalEndTime->setActive(false);
    playing_ = true;
    if (vegetablesSpawner) vegetablesSpawner->SpawnVegetables(recipe);
    if (timerManager) timerManager->StartTimer();
}

void Bootstraper::HandleGameWon() {
    const auto type = static_cast<PieType>(pieType);
    // A negative pieType turns into a huge size_t and fails this test too; the picture then stays
    // as it was.
    if (winImage && static_cast<size_t>(pieType) < pieSprites.size()) {
        winImage->sprite = pieSprites[static_cast<size_t>(pieType)];
        winImage->setEnabled(true);
    }
    const std::string key = PieStockKey(type);
    if (winName) SetLabelText(winName.get(), IngredientTextOrKey(key, "Bootstraper " + gameObject()->path()));
    if (modalWinGame) modalWinGame->setActive(true);
    if (timerManager) timerManager->StopTimer();
    playing_ = false;
    // A pie never baked before counts as 0, so the first win stores 1 and the next one 2.
    Game::prefs().setInt(key, Game::prefs().getInt(key, 0) + 1);
    if (open) open->OpenPanel();
}

void Bootstraper::EndGame() {
    VolumeValue::PlaySFX("cloud");
    if (modalEndTime) modalEndTime->setActive(true);
    if (vegetablesSpawner) vegetablesSpawner->StopSpawning();
    playing_ = false;
}

void Bootstraper::Retry() {
    if (timerManager) timerManager->StopTimer();
    if (vegetablesSpawner) vegetablesSpawner->ResetRound();
    // ResetRound has just switched the spawner's circles on again, so hiding them has to follow
    // it.
    for (auto& c : circle)
        if (c) c->gameObject()->setActive(false);
    if (modalEndTime) modalEndTime->setActive(false);
    if (bg) bg->setActive(true);
    // Puts the full time back on the label: 60 seconds read "01:00".
    if (timerManager && timerManager->timerText)
        SetLabelText(timerManager->timerText.get(), ClockText(TimerManager::DurationInSeconds));
    playing_ = false;
}

void Bootstraper::Leave() {
    if (PoolObjects::loadSceneUI) PoolObjects::loadSceneUI->SetOn("Last");
    else engine::log("Bootstraper " + gameObject()->path() + ": no loading screen to go back with");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Bootstraper, "Bootstraper")
ENGINE_COMPONENT(tavelle::VegetableSpriteMapping, "VegetableSpriteMapping")
ENGINE_OPERATION(tavelle::Bootstraper, "OnPumpkinPieButtonClick",
                 &tavelle::Bootstraper::OnPumpkinPieButtonClick)
ENGINE_OPERATION(tavelle::Bootstraper, "OnFavoriteTreatOfFrogsButtonClick",
                 &tavelle::Bootstraper::OnFavoriteTreatOfFrogsButtonClick)
ENGINE_OPERATION(tavelle::Bootstraper, "OnBrusselsMysteryButtonClick",
                 &tavelle::Bootstraper::OnBrusselsMysteryButtonClick)
ENGINE_OPERATION(tavelle::Bootstraper, "OnFireMagicButtonClick",
                 &tavelle::Bootstraper::OnFireMagicButtonClick)
ENGINE_OPERATION(tavelle::Bootstraper, "OnWitchCabbageButtonClick",
                 &tavelle::Bootstraper::OnWitchCabbageButtonClick)
ENGINE_OPERATION(tavelle::Bootstraper, "StartPie", &tavelle::Bootstraper::StartPie)
ENGINE_OPERATION(tavelle::Bootstraper, "Retry", &tavelle::Bootstraper::Retry)
ENGINE_OPERATION(tavelle::Bootstraper, "Leave", &tavelle::Bootstraper::Leave)

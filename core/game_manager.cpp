/*
 * Runs the beginning of a game session and the sleep screen. On awake the manager publishes its
 * sleep panel in DreamS, counts the calendar day, applies the sleep state and seeds the first-run
 * defaults; start then schedules the review prompt, which relies on the day just counted. The
 * lasting state is in the store, so the static functions need an attached Game but no manager
 * object. DreamOpen compares the clock with the stored end of the sleep and either locks the
 * current scene or hands it back.
 */
#include "core/game_manager.h"

#include "core/bounded_wait.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "core/saturating.h"
#include "core/store_conventions.h"
#include "core/store_notice.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "shell/audio_controller.h"
#include "shell/open_game.h"
#include "shell/scene_switcher.h"
#include "shell/ui_buttons_controller.h"
#include "story/letter_manager.h"

namespace tavelle {
namespace {

void setMusicActive(bool on) {
    if (AudioController* music = PoolObjects::audioController.get()) music->gameObject()->setActive(on);
}

void setImageEnabled(engine::GameObject* o, bool on) {
    if (!o) return;
    if (auto* image = o->getComponent<engine::Image>()) image->setEnabled(on);
}

void resetScale(engine::GameObject* o) {
    if (o) o->transform().setLocalScale(glm::vec3(1.f));
}

}  // namespace

// DreamS outlives the manager object because it is static; clearing it keeps one start of the game
// from using the panel of the start before.
void GameManager::ResetStatics() { DreamS.reset(); }

void GameManager::awake() {
    // The bed starts the order cycle of the story.
    OpenGame::SendNewCicle = &LetterManager::SendNewCicle;
    auto& prefs = Game::prefs();
    if (prefs.getInt("DuzadezDeliveryTutorial", 0) == 0 && pieLetters) pieLetters->setActive(false);
    // Set before any call of DreamOpen without an argument, which finds its panel only through
    // DreamS.
    DreamS = Dream;
    SumVizitor();
    DreamOpen(Dream.get());
    // Until "TuterCheck" is set this runs at every start, so SetStartInfo has to leave existing
    // progress alone.
    if (prefs.getInt("TuterCheck") == 0) SetStartInfo();
}

void GameManager::start() {
    // Delayed past awake, so SumVizitor has already updated "CountDay" when Rew reads it.
    invoke("Rew", 0.01, [this] { Rew(); });
    // What happened to the save, once the shell's banner is up.
    invokeRepeating("StoreNotice", 0.5, 1.0,
                    [this] { StoreNoticeBanner::Check(world().time().unscaledTime); });
}

void GameManager::SumVizitor() {
    auto& prefs = Game::prefs();
    const engine::Ticks now = Game::now();
    const std::string stored = prefs.getString("DateTimeTomorow", kNoStamp);
    engine::log("GameManager.SumVizitor: now " + std::to_string(now) + " (" + engine::formatIsoLocal(now) +
                "), day ends " + stored);
    const engine::Ticks tomorrow = engine::tomorrowMidnight(now);
    // The first start counts as day 1 and only sets the midnight to wait for; without the return
    // the code below would go on to judge that same new stamp.
    if (prefs.getInt("CountDay") == 0 || stored == kNoStamp) {
        TickStamp::write("DateTimeTomorow", tomorrow);
        prefs.setInt("CountDay", 1);
        return;
    }
    // The stored midnight is never more than a day ahead: one seen on a clock
    // set far forward and then back would otherwise stop the count for good.
    const double untilTomorrow = static_cast<double>(tomorrow - now) /
                                 static_cast<double>(engine::kTicksPerSecond);
    // A start on Monday at 22:00 stores Tuesday 00:00. The next one on Tuesday at 09:00 is past
    // it, so the count goes from 1 to 2 and Wednesday 00:00 is stored; further starts on Tuesday
    // change nothing. Three days away still add one day, because this counts days played, not days
    // elapsed.
    if (BoundedWait::Read("DateTimeTomorow", untilTomorrow, kNoStampTicks) < now) {
        prefs.setInt("CountDay", AddSaturated(prefs.getInt("CountDay"), 1));
        TickStamp::write("DateTimeTomorow", tomorrow);
    }
}

void GameManager::Rew() {
    auto& prefs = Game::prefs();
    engine::log("GameManager.Rew: CountDay " + std::to_string(prefs.getInt("CountDay")) + ", ReviewShowed " +
                std::to_string(prefs.getInt("ReviewShowed")));
    if (prefs.getInt("TutorStart") < 18 || prefs.getInt("CountDay") < 2 ||
        prefs.getInt("ReviewShowed", 0) != 0)
        return;
    // On the morning after the first answered letter Duzadez's delivery
    // lesson holds the house; the prompt is not opened over her and waits
    // for a later start of the game.
    if (prefs.getInt("PlayerProfileKey") >= 1 && prefs.getInt("DuzadezDeliveryTutorial", 0) == 0) return;
    // Written before the language check, so a player skipped for the language is also marked and
    // gets no prompt after switching language later.
    prefs.setInt("ReviewShowed", 1);
    // The current interface language: Ukrainian players are not asked.
    if (prefs.getString("LangName") == "ua_UA") return;
    if (review) review->setActive(true);
    else engine::log("GameManager.Rew: no review panel to show");
}

engine::Ticks GameManager::SleepEnd() {
    return BoundedWait::Read("DreamCTimer", LetterManager::kSleepSeconds);
}

// The comparison is strict: at the exact end tick the sleep is over.
bool GameManager::SleepRuns() { return Game::now() < SleepEnd(); }

void GameManager::DreamOpen() { dreamOpen(DreamS.get(), false); }

void GameManager::DreamOpen(engine::GameObject* panel) { dreamOpen(panel, true); }

// Both overloads end here. explicitPanel affects one thing only, the scale reset of the parent of
// button 0 in the sleep branch; a null panel is tolerated in both branches.
void GameManager::dreamOpen(engine::GameObject* panel, bool explicitPanel) {
    setMusicActive(true);
    const std::vector<engine::GameObject*> colliders = Game::engine().world().findAllWithTag("Collider");
    UiButtonsController* bar = PoolObjects::uiButton.get();
    if (SleepRuns()) {
        if (panel) panel->setActive(true);
        else engine::log("GameManager.DreamOpen: no sleep panel to show");
        Game::engine().scenes().loadSceneAsync("MainPerspective");
        setMusicActive(false);
        for (engine::GameObject* o : colliders) {
            if (auto* c = o->getComponent<engine::Collider2D>()) c->setEnabled(false);
            engine::log("GameManager.DreamOpen: asleep, " + o->name() + " off");
        }
        if (bar) {
            // The bar may hold fewer buttons than expected; an index past the end gives null,
            // which resetScale and setImageEnabled ignore.
            auto button = [&](size_t i) { return i < bar->buttons.size() ? bar->buttons[i].get() : nullptr; };
            resetScale(button(1));
            resetScale(button(2));
            if (explicitPanel && button(0)) resetScale(button(0)->parent());
            setImageEnabled(button(2), true);
            bar->Off();
        }
        // Leaving here matters: the code below would enable the colliders and hide the panel again
        // while the sleep still runs.
        return;
    }
    if (bar) bar->On();
    if (SceneSwitcher* sw = PoolObjects::sceneSwitcher.get()) sw->Reloadd();
    for (engine::GameObject* o : colliders)
        if (auto* c = o->getComponent<engine::Collider2D>()) c->setEnabled(true);
    engine::log("SceneSwitcher.nameLastScene.L: " + std::to_string(SceneSwitcher::nameLastScene.size()));
    if (SceneSwitcher* sw = PoolObjects::sceneSwitcher.get()) sw->UpdateButt();
    if (panel) panel->setActive(false);
    setMusicActive(true);
    // This reference is filled by MoneyController::awake; before that it is empty and the call
    // does nothing.
    setImageEnabled(MoneyController::collider2Dsd.get(), true);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::GameManager, "GameManager")

TAVELLE_CLASS_RESET(tavelle::GameManager, &tavelle::GameManager::ResetStatics)

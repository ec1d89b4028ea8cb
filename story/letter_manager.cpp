/*
 * Runs the bedtime order cycle on the shared story profile and fills the letters panel from the
 * orders lists. SendNewCicle closes the day, then either goes through LetsCheckCharacters to
 * LetsCheck when the step's letters are all answered, or draws repeat orders with FarmRandom for
 * the answered ones. These helpers change LoadStory::profile in memory and leave saving to
 * SendNewCicle; the story step itself is kept in the prefs. The panel reads the same profile and
 * step through fill. Entry 0 of an orders list is the letter count, and four entries follow for
 * each letter: sender, potion, price, description.
 */
#include "story/letter_manager.h"

#include <charconv>

#include "core/bounded_wait.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/game_manager.h"
#include "core/pool_objects.h"
#include "core/saturating.h"
#include "core/store_conventions.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "shell/ui_buttons_controller.h"
#include "story/letter.h"
#include "story/letters_ui.h"
#include "story/load_story.h"
#include "ui_anim/open_and_close_massage_wings.h"

namespace tavelle {
namespace {

// The whole text must be the number: "12a" and "" both fail. After a failure `out` may still have
// been written, as "12a" leaves 12 in it, so callers must go by the result.
bool parseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

void logLetterBools(const SaveDate::PlayerProfile& p) {
    engine::log("LetterManager: letterBool" + std::string(p.letterBool0 ? " true" : " false") +
                (p.letterBool1 ? " true" : " false") + (p.letterBool2 ? " true" : " false") +
                (p.letterBool3 ? " true" : " false"));
}

void logOptional(const char* where, SaveDate::PlayerProfile& p) {
    std::string s = std::string("LetterManager.") + where + ": optional letters";
    for (int n = 0; n < LetterManager::kSlots; ++n)
        s += " " + p.optionalLetter(n) + (p.optionalletterBool(n) ? " (open)" : " (closed)");
    engine::log(s);
}

void resetSlotKeys() {
    auto& prefs = Game::prefs();
    for (int n = 0; n < LetterManager::kSlots; ++n) {
        prefs.setInt("CharacterInShopLisened" + std::to_string(n), 0);
        prefs.setInt("PotionlettersId" + std::to_string(n), 0);
    }
}

// Everything of the slots except the story letters' answered flags.
void clearSlots(SaveDate::PlayerProfile& p) {
    // The answered flags are left out because the callers need opposite values: LetsCheck sets
    // them to false for a new step, the pause branch of SendNewCicle sets them to true.
    for (int n = 0; n < LetterManager::kSlots; ++n) {
        p.letter(n) = "Null";
        p.letterPrice(n) = 0;
        p.optionalLetter(n) = "Null";
        p.optionalletterBool(n) = false;
        p.characterInShopPrice(n) = 0;
        p.characterInShopWassLisenedBool(n) = false;
        p.characterInShopBool(n) = false;
    }
}

// Slots are filled in ascending order, so each draw by FarmRandom is compared with the letters
// already given to the slots before it.
void fillOptionalLetters(SaveDate::PlayerProfile& p) {
    for (int n = 0; n < LetterManager::kSlots; ++n) {
        p.optionalletterBool(n) = true;
        p.optionalLetter(n) = LetterManager::FarmRandom();
    }
}

void setImageEnabled(engine::GameObject* o) {
    if (!o) return;
    if (auto* image = o->getComponent<engine::Image>()) image->setEnabled(true);
}

}  // namespace

void LetterManager::describe(engine::TypeBuilder<LetterManager>& t) {
    t.field("letters", &LetterManager::letters)
        .field("names", &LetterManager::names)
        .field("favicones", &LetterManager::favicones)
        .field("keys", &LetterManager::keys)
        .field("wings", &LetterManager::wings)
        .field("emptyNote", &LetterManager::emptyNote);
}

void LetterManager::awake() { keyss = keys; }

void LetterManager::onEnable() { LoadInfo(); }

void LetterManager::buildFaces() {
    // The map is built once, on first use; later changes to names or favicones are not picked up.
    if (!fNames.empty()) return;
    if (names.size() != favicones.size())
        engine::log("LetterManager on " + gameObject()->path() + ": " + std::to_string(names.size()) +
                    " names but " + std::to_string(favicones.size()) + " faces");
    // With lists of unequal length the surplus entries are dropped, and a name listed twice keeps
    // its last face.
    for (size_t i = 0; i < names.size() && i < favicones.size(); ++i) fNames[names[i]] = favicones[i];
}

std::string LetterManager::FaceOf(const std::string& name) {
    buildFaces();
    auto it = fNames.find(name);
    if (it != fNames.end()) return it->second;
    engine::log("LetterManager: no face for the letter writer \"" + name + "\"");
    return {};
}

// Without a fan there is nothing to open, so the letters show at once.
void LetterManager::LoadInfo() { fill(!wings || wings->_itsOpen); }

void LetterManager::ShowLetters() { fill(true); }

void LetterManager::fill(bool showLetters) {
    engine::log("LetterManager.LoadInfo");
    // The profile is loaded before the letters are filled because Letter::UpdateInfo reads the
    // slot's optional letter and flags from it.
    LoadStory::LoadProfile();
    buildFaces();
    for (auto& l : letters)
        if (l) l->gameObject()->setActive(false);
    const int step = Game::prefs().getInt("PlayerProfileKey");
    int count = LetterCount(step);
    if (count < 0) count = 0;
    // For a step missing from the map this lookup adds an empty list, which LetterCount still
    // treats as missing. The count is then 0 and the loop does not run.
    const auto& list = LoadStory::transformPositionLetters[step];
    for (int n = 0; n < count && n < static_cast<int>(letters.size()); ++n) {
        // Letter n uses entries 4n+1 to 4n+4. Letter 1 needs entries 5 to 8, so a list of 8
        // entries or fewer skips it and it stays hidden.
        if (!letters[n] || static_cast<int>(list.size()) <= 4 * n + 4) continue;
        letters[n]->gameObject()->setActive(showLetters);
        letters[n]->UpdateInfo(FaceOf(list[4 * n + 1]), list[4 * n + 1], list[4 * n + 2], list[4 * n + 3],
                               list[4 * n + 4]);
    }
    if (emptyNote) emptyNote->setActive(count < 1);
    if (wings) {
        centreFewLetters(count);
        wings->Off(count >= 1);
    }
}

// Moves the used places by the difference between the centre of all places and the centre of the
// used ones, which keeps their spacing. With places at x 0, 2, 4 and 6 and two letters, the
// centres are 3 and 1, so the letters go to 2 and 4. The caller must have checked that `wings` is
// set.
void LetterManager::centreFewLetters(int count) {
    // One or two letters sit in the middle of the panel, not in the corner
    // of the four places.
    if (openPlaces_.empty()) openPlaces_ = wings->_positionLast;
    // Starting from the saved places each time keeps shifts from adding up over repeated fills,
    // and puts three or four letters back on their scene places.
    wings->_positionLast = openPlaces_;
    if (count < 1 || count > 2 || openPlaces_.size() < 4) return;
    glm::vec3 all{0.f}, used{0.f};
    for (const auto& p : openPlaces_) all += p / static_cast<float>(openPlaces_.size());
    for (int n = 0; n < count; ++n) used += openPlaces_[n] / static_cast<float>(count);
    for (int n = 0; n < count; ++n) wings->_positionLast[n] = openPlaces_[n] + (all - used);
}

void LetterManager::ResetStatics() {
    keyss.clear();
    profileP = SaveDate::PlayerProfile{};
}

bool LetterManager::PauseRuns(const SaveDate::PlayerProfile& p) { return p.timerInterval >= Game::now(); }

// The number is returned as the list has it, without a range check, so callers do their own
// clamping or test for less than 1.
int LetterManager::LetterCount(int step) {
    auto it = LoadStory::transformPositionLetters.find(step);
    int count = 0;
    if (it == LoadStory::transformPositionLetters.end() || it->second.empty() ||
        !parseInt(it->second[0], count)) {
        engine::log("LetterManager: story step " + std::to_string(step) +
                    " has no letters in the orders file");
        return -1;
    }
    return count;
}

// The day counter, sleep stamp and tutorial step are handled on every call; the order cycle after
// them depends on whether a story pause runs. A single call can go through both branches below,
// since the first one may start the pause that the second one tests for.
void LetterManager::SendNewCicle() {
    auto& prefs = Game::prefs();
    // The day ends: the sleep starts.
    prefs.setInt("CountDayCicle", AddSaturated(prefs.getInt("CountDayCicle"), 1));
    TickStamp::write("DreamCTimer", BoundedWait::FromNow(kSleepSeconds));
    for (engine::GameObject* o : Game::engine().world().findAllWithTag("Collider"))
        if (auto* c = o->getComponent<engine::Collider2D>()) c->setEnabled(false);
    const int stage = prefs.getInt("TutorStart");
    if (stage == 15 || stage == 16) {
        if (UiButtonsController* bar = PoolObjects::uiButton.get()) {
            for (size_t i = 1; i <= 2 && i < bar->buttons.size(); ++i) setImageEnabled(bar->buttons[i].get());
            bar->On();
        }
        prefs.setInt("TutorStart", 17);
    }
    GameManager::DreamOpen();

    // The order cycle.
    SaveDate::PlayerProfile& p = LoadStory::LoadProfile();
    // Yesterday's repeat orders end here, answered or not. Clearing them first also keeps them out
    // of FarmRandom's comparison.
    for (int n = 0; n < kSlots; ++n) {
        p.optionalLetter(n) = "Null";
        p.optionalletterBool(n) = false;
    }
    const int step = prefs.getInt("PlayerProfileKey");
    int count = LetterCount(step);
    if (count < 0) count = 0;
    // The count is used as a slot index below, so it must not exceed the four slots of the
    // profile.
    if (count > kSlots) count = kSlots;

    if (!PauseRuns(LoadStory::profile)) {
        engine::log("LetterManager.SendNewCicle: " + std::to_string(count) + " letters on step " +
                    std::to_string(step));
        SaveDate::PlayerProfile& q = LoadStory::profile;
        if (step == 5) q.letterBool0 = q.letterBool1 = q.letterBool2 = true;
        logLetterBools(q);
        if (count > 0) {
            bool allAnswered = true;
            for (int n = 0; n < count; ++n) allAnswered = allAnswered && q.letterBool(n);
            // With all letters answered, the step can only be completed or wait for its visitors.
            // While visitors are still unserved, no repeat orders are drawn and the slots stay
            // "Null" and closed.
            if (allAnswered) {
                if (count == 3) engine::log("конец смены");
                LetsCheckCharacters();
            } else {
                for (int n = 0; n < count; ++n) {
                    if (!LoadStory::profile.letterBool(n)) continue;
                    std::string letter = FarmRandom();
                    LoadStory::profile.optionalLetter(n) = letter;
                    LoadStory::profile.optionalletterBool(n) = true;
                }
            }
        }
        logOptional("SendNewCicle", LoadStory::profile);
    }
    // Tested afresh because LetsCheck may just have begun the pause. In that case it left the step
    // alone, so `count` still fits. On every later bedtime within the pause the optional letters
    // are drawn anew.
    if (PauseRuns(LoadStory::profile)) {
        SaveDate::PlayerProfile& q = LoadStory::profile;
        resetSlotKeys();
        for (int n = 0; n < count; ++n) q.letterBool(n) = true;
        // Must come before fillOptionalLetters, as it would wipe the new letters.
        clearSlots(q);
        engine::log("6 hours");
        fillOptionalLetters(q);
    }
    // The one save of the cycle, after all changes by the helpers above; profileP is copied last
    // so that it matches what was saved.
    LoadStory::SaveProfile();
    profileP = LoadStory::profile;
}

void LetterManager::LetsCheckCharacters() {
    SaveDate::PlayerProfile& p = LoadStory::profile;
    engine::log("LetterManager.LetsCheckCharacters: served" +
                std::string(p.CharacterInShopBool0 ? " true" : " false") +
                (p.CharacterInShopBool1 ? " true" : " false") +
                (p.CharacterInShopBool2 ? " true" : " false") +
                (p.CharacterInShopBool3 ? " true" : " false"));
    const int step = Game::prefs().getInt("PlayerProfileKey");
    auto it = LoadStory::transformCharacters.find(step);
    int visitors = 0;
    if (it == LoadStory::transformCharacters.end() || it->second.empty() ||
        !parseInt(it->second[0], visitors)) {
        engine::log("LetterManager.LetsCheckCharacters: story step " + std::to_string(step) +
                    " has no visitors in the orders file; the step stays");
        return;
    }
    bool served = true;
    // A step with 0 visitors counts as served and goes straight on to LetsCheck.
    for (int n = 0; n < visitors && n < kSlots; ++n) served = served && p.characterInShopBool(n);
    if (served) LetsCheck();
}

// Either moves the story one step on and empties the slots for it, or returns with the step
// unchanged because a pause runs or the last step is reached. Changes to the profile are not saved
// here.
void LetterManager::LetsCheck() {
    auto& prefs = Game::prefs();
    SaveDate::PlayerProfile& p = LoadStory::LoadProfile();
    engine::log("LetterManager.LetsCheck: countCircle " + std::to_string(p.countCircle));
    // Each advance below adds 1, so after five advances the counter is 5 and the next call starts
    // a pause of 6 * 3600 = 21600 seconds instead of advancing. The counter restarts at 0, so the
    // first call after the pause can advance again.
    if (p.countCircle == kPauseAfterSteps) {
        p.countCircle = 0;
        p.timerInterval = BoundedWait::FromNow(kPauseHours * 3600.0);
    }
    const int step = prefs.getInt("PlayerProfileKey");
    if (PauseRuns(p) || step == kLastStep) {
        // The last step never advances; its slots get repeat orders instead, so there are still
        // letters to answer.
        if (step == kLastStep) fillOptionalLetters(LoadStory::profile);
        return;
    }
    p.countCircle = AddSaturated(p.countCircle, 1);
    prefs.setInt("CharacterInShopLisenedBells", 0);
    resetSlotKeys();
    for (int n = 0; n < kSlots; ++n) p.letterBool(n) = false;
    prefs.setInt("PlayerProfileKey", AddSaturated(prefs.getInt("PlayerProfileKey", 0), 1));
    clearSlots(p);
}

std::string LetterManager::FarmRandom() {
    logOptional("FarmRandom", LoadStory::profile);
    const int step = Game::prefs().getInt("PlayerProfileKey");
    // Below step 5 the range 3 to step - 2 used for the draw would be empty; step 5 can only draw
    // from step 3.
    if (step < 5) return "Null";
    // Every draw is a fresh pick; the same letter may come up again, so a
    // story with too few earlier letters to tell three slots apart is cut
    // off rather than left to spin.
    constexpr int kMaxDraws = 1000;
    std::string result = "Null";
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int k = Game::random().rangeInclusive(3, step - 2);
        const int count = LetterCount(k);
        if (count < 1) {
            engine::log("LetterManager.FarmRandom: story step " + std::to_string(k) +
                        " has no letter to repeat; no optional letter");
            return "Null";
        }
        const int i = Game::random().range(0, count);
        const auto& list = LoadStory::transformPositionLetters[k];
        int price = 0;
        // Only entries up to the price are needed, because the description key is made up below. A
        // bad price ends the search at once instead of drawing again.
        if (static_cast<int>(list.size()) <= 4 * i + 3 || !parseInt(list[4 * i + 3], price)) {
            engine::log("LetterManager.FarmRandom: letter " + std::to_string(i + 1) + " of story step " +
                        std::to_string(k) + " has no price; no optional letter");
            return "Null";
        }
        const std::string& sender = list[4 * i + 1];
        const std::string& potion = list[4 * i + 2];
        // A repeat order pays about a third of the story price plus 10 to 14, with the division
        // rounding down: a price of 100 gives 33, so the cost is 43 to 47.
        const int cost = Game::random().rangeInclusive(price / 3 + 10, price / 3 + 14);
        result = sender + "~" + potion + "~" + std::to_string(cost) + "~" + potion + "DR" +
                 std::to_string(Game::random().rangeInclusive(1, 4));
        auto& p = LoadStory::profile;
        // The whole text is compared, so the same sender and potion with another cost or key
        // counts as new; one letter can yield 5 * 4 = 20 texts. Slot 3 is not compared, which is
        // enough while slots are filled in order and it comes last.
        if (result != p.optionalLetter0 && result != p.optionalLetter1 && result != p.optionalLetter2)
            return result;
    }
    engine::log("LetterManager.FarmRandom: no new letter after " + std::to_string(kMaxDraws) +
                " draws on story step " + std::to_string(step) + "; repeating " + result);
    return result;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LetterManager, "LetterManager")
ENGINE_OPERATION(tavelle::LetterManager, "LoadInfo", &tavelle::LetterManager::LoadInfo)
ENGINE_OPERATION(tavelle::LetterManager, "ShowLetters", &tavelle::LetterManager::ShowLetters)

TAVELLE_CLASS_RESET(tavelle::LetterManager, &tavelle::LetterManager::ResetStatics)

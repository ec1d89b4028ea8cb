/*
 * Stands one resident in its spot of the room and decides whether it may talk. onEnable hides the
 * figures and the speech sign and waits for the room's item displays; Reload then places the
 * figure and shows the sign if CanTalk agrees. A tap comes in through OpenSpeechPanel, which tests
 * the same conditions one by one so that a refusal can name its reason, then hands over to the
 * conversation panel.
 */
#include "story/home/tubers.h"

#include "core/bounded_wait.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "shell/refused_tap.h"
#include "story/home/load_info_item.h"
#include "story/home/speech_panel_home_ch.h"

namespace tavelle {

void Tubers::describe(engine::TypeBuilder<Tubers>& t) {
    t.field("nameCharacter", &Tubers::nameCharacter)
        .field("id", &Tubers::id)
        .field("limit", &Tubers::limit)
        .field("vector", &Tubers::vector)
        .field("next", &Tubers::next)
        .field("speechPanelHomeCh", &Tubers::speechPanelHomeCh)
        .field("speech", &Tubers::speech);
}

int Tubers::GetSpeechCount() const { return Game::prefs().getInt(nameCharacter); }

// The store keeps one id for the spot, under this object's name; the resident is present while
// that value equals its own id.
bool Tubers::Placed() const { return Game::prefs().getInt("id" + gameObject()->name()) == id; }

bool Tubers::Resting() const {
    const std::string key = nameCharacter + "SpeechLimetTimer";
    // Never bought: no stamp at all, and the resident never talks. A
    // damaged stamp reads as "may talk", so it cannot silence the resident
    // for good.
    if (!Game::prefs().hasKey(key)) return true;
    const engine::Ticks t = BoundedWait::Read(key, SpeechPanelHomeCh::kLongestRestSeconds, 0);
    // 0 means no usable stamp. A stamp equal to the present moment still counts as resting.
    return t != 0 && t >= Game::now();
}

bool Tubers::CanTalk() const { return Placed() && !Resting() && GetSpeechCount() < limit; }

void Tubers::place() {
    const int v = Game::prefs().getInt("id" + gameObject()->name() + "special");
    // A variant without an entry in vector leaves the position as it was; one without an entry in
    // next shows no figure.
    if (v >= 0 && v < static_cast<int>(vector.size())) gameObject()->transform().setLocalPosition(vector[v]);
    for (size_t i = 0; i < next.size(); ++i)
        if (next[i]) next[i]->setActive(static_cast<int>(i) == v);
}

void Tubers::onEnable() {
    if (speech) speech->setActive(false);
    for (auto& n : next)
        if (n) n->setActive(false);
    infoItems = engine::Ref<LoadInfoItem>(gameObject()->getComponent<LoadInfoItem>());
    startRoutine(placeWhenReady());
}

engine::Routine Tubers::placeWhenReady() {
    // The room's displays first take their places; the figure follows.
    auto ready = [this] {
        engine::GameObject* marker = infoItems ? infoItems->infoItems.get() : nullptr;
        auto* items = marker ? marker->getComponent<LoadInfoItems>() : nullptr;
        // Without a display component there is nothing to wait for, and the wait must not hang on
        // it.
        return !items || items->loaded;
    };
    co_await engine::waitUntil(ready);
    engine::log("residents: " + nameCharacter + " placed " + std::to_string(Placed()) + ", talked " +
                std::to_string(GetSpeechCount()) + " of " + std::to_string(limit));
    if (Placed()) Reload();
}

void Tubers::Reload() {
    if (speech) speech->setActive(false);
    if (!Placed()) {
        // A furnishing stands in the resident's place.
        for (auto& n : next)
            if (n) n->setActive(false);
        return;
    }
    // The item display would put the resident's picture here; the figure is drawn instead.
    place();
    if (speech) speech->setActive(CanTalk());
}

void Tubers::refuse(const char* reason) {
    engine::GameObject* figure = gameObject();
    // The refusal plays on the figure now shown, or on this object when none is.
    for (auto& n : next)
        if (n && n->activeSelf()) figure = n.get();
    RefusedTap::Refuse(figure, reason);
}

bool Tubers::OpenSpeechPanel() {
    if (!Placed()) return false;
    // Tested before the rest, so a resident with both reasons says that nothing is left.
    if (GetSpeechCount() >= limit) {
        refuse("HomeResidentNoMore");
        return false;
    }
    if (Resting()) {
        refuse("HomeResidentResting");
        return false;
    }
    if (!speechPanelHomeCh) {
        engine::logFailure("residents: " + gameObject()->path() + " has no conversation panel");
        return false;
    }
    if (speech) speech->setActive(false);
    // Must come before SetInfo, which closes the panel again when the conversation has no first
    // line.
    speechPanelHomeCh->OffBack();
    speechPanelHomeCh->SetInfo(nameCharacter);
    return true;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Tubers, "Tubers")
ENGINE_OPERATION(tavelle::Tubers, "Reload", &tavelle::Tubers::Reload)

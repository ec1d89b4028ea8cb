/*
 * Turns the stored pie orders into ready boxes and starts the flight. Becoming active clears the
 * counts in names and runs Openbox, which checks each order against the stock left by earlier ones
 * and fills boxes from the front. The resulting ready_ decides whether StartFlight does anything.
 */
#include "story/delivery/delivery_selector.h"

#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "minigames/bake/pie_table.h"
#include "shell/closer_all_colider.h"
#include "shell/load_scene_ui.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"

namespace tavelle {

PieOrder PieOrder::Parse(const std::string& text) {
    PieOrder o;
    std::string* fields[] = {&o.customer, &o.pie, &o.state};
    size_t field = 0;
    for (char c : text) {
        if (c == '|') {
            // A third bar ends the reading, so text after it is dropped; "||" gives three empty
            // fields.
            if (++field >= 3) break;
            continue;
        }
        fields[field]->push_back(c);
    }
    return o;
}

void DeliverySelector::onEnable() {
    names.clear();
    // Openbox adds to these counts, so they must be back at 0 before each run.
    for (int p = 0; p < kPieCount; ++p) names[PieStockKey(static_cast<PieType>(p))] = 0;
    Openbox();
}

void DeliverySelector::Openbox() {
    std::string orders[kSlots];
    std::string line = "DeliverySelector: orders";
    for (int s = 0; s < kSlots; ++s) {
        orders[s] = Game::prefs().getString("PieLetter" + std::to_string(s), "||");
        line += " [" + orders[s] + "]";
    }
    engine::log(line);
    size_t next = 0;
    for (int s = 0; s < kSlots; ++s) {
        if (static_cast<size_t>(s) < boxs.size() && boxs[static_cast<size_t>(s)])
            boxs[static_cast<size_t>(s)]->SetReady(false);
    }
    for (int s = 0; s < kSlots; ++s) {
        const PieOrder order = PieOrder::Parse(orders[s]);
        if (order.pie.empty()) continue;
        // With one pie in stock and two orders for it, the first sees 1 - 0 = 1 and gets a box,
        // the second sees 1 - 1 = 0 and is skipped.
        if (Game::prefs().getInt(order.pie, 0) - names[order.pie] <= 0) continue;
        ++names[order.pie];
        if (next < boxs.size() && boxs[next]) boxs[next]->SetReady(true, order.customer);
        ++next;
    }
    ready_ = static_cast<int>(next);
    if (delivery) delivery->setActive(next > 0);
    if (emptyNote) emptyNote->setActive(next == 0);
}

void DeliverySelector::Show() {
    engine::GameObject* o = screen ? screen.get() : gameObject();
    // Becoming active recomputes the boxes; one shown already does it again.
    if (gameObject()->activeInHierarchy()) onEnable();
    else o->setActive(true);
}

void DeliverySelector::Close() {
    engine::GameObject* o = screen ? screen.get() : gameObject();
    o->setActive(false);
    // Undoes the ClickOff that DeliverySelectorOpen::Open makes before showing the selector.
    CloserAllColider::ClickOn();
}

void DeliverySelector::StartFlight() {
    // Repeats the rule that hides the start control, for calls that arrive another way.
    if (ready_ <= 0) return;
    SceneSwitcher::SetLastScene(flightScene);
    if (PoolObjects::loadSceneUI) PoolObjects::loadSceneUI->SetOn(flightScene);
    else engine::log("DeliverySelector " + gameObject()->path() + ": no loading screen to fly with");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DeliverySelector, "DeliverySelector")
ENGINE_OPERATION(tavelle::DeliverySelector, "Show", &tavelle::DeliverySelector::Show)
ENGINE_OPERATION(tavelle::DeliverySelector, "Close", &tavelle::DeliverySelector::Close)
ENGINE_OPERATION(tavelle::DeliverySelector, "StartFlight", &tavelle::DeliverySelector::StartFlight)

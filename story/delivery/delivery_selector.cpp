#include "story/delivery/delivery_selector.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/game_object.h"
#include "minigames/bake/pie_table.h"

namespace tavelle {

PieOrder PieOrder::Parse(const std::string& text) {
    PieOrder o;
    std::string* fields[] = {&o.customer, &o.pie, &o.state};
    size_t field = 0;
    for (char c : text) {
        if (c == '|') {
            if (++field >= 3) break;
            continue;
        }
        fields[field]->push_back(c);
    }
    return o;
}

void DeliverySelector::onEnable() {
    names.clear();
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
        if (Game::prefs().getInt(order.pie, 0) - names[order.pie] <= 0) continue;
        ++names[order.pie];
        if (next < boxs.size() && boxs[next]) boxs[next]->SetReady(true, order.customer);
        ++next;
    }
    ready_ = static_cast<int>(next);
    if (delivery) delivery->setActive(next > 0);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DeliverySelector, "DeliverySelector")

/*
 * Turns the stored pie orders into a map from customer to house template and copies one template
 * at a time into the scene. SetUp must run before SpawnBild, which reads that map and the name
 * list. A house calls SpawnBild again once it has scrolled away; a delivery calls SetNull in
 * between. When SpawnBild finds orders but no house still waiting, it opens the success panel. The
 * counters and the served list are static and outlive the component, so SetUp starts them afresh.
 */
#include "minigames/flight/bild_spawner.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "minigames/bake/pie_table.h"
#include "minigames/flight/bild.h"
#include "minigames/flight/delivery_boxes.h"
#include "minigames/flight/open_succeed_fly_game_panel.h"
#include "minigames/flight/package.h"
#include "story/delivery/delivery_selector.h"

namespace tavelle {

void BildSpawner::describe(engine::TypeBuilder<BildSpawner>& t) {
    t.field("bilds", &BildSpawner::bilds)
        .field("houses", &BildSpawner::houses)
        .field("_y", &BildSpawner::_y)
        .field("_succeedPunel", &BildSpawner::_succeedPunel)
        .field("_deliveryBoxes", &BildSpawner::_deliveryBoxes)
        .field("firstDelay", &BildSpawner::firstDelay);
}

void BildSpawner::ResetStatics() {
    namesDunedBuilds.clear();
    count = resCount = mainCounter = checkCount = 0;
}

void BildSpawner::start() {
    // Done at once even when the first house is delayed, so the box icons are set up from the
    // start.
    SetUp();
    if (firstDelay > 0.f) invoke("FirstHouse", firstDelay, [this] { SpawnBild(); });
    else SpawnBild();
}

void BildSpawner::SetUp() {
    count = mainCounter = checkCount = 0;
    _names.clear();
    for (int p = 0; p < kPieCount; ++p) _names[PieStockKey(static_cast<PieType>(p))] = 0;
    _bilds.clear();
    namesDunedBuilds.clear();
    bildsNames.clear();
    auto& prefs = Game::prefs();
    for (int i = 0; i < DeliverySelector::kSlots; ++i) {
        const PieOrder order = PieOrder::Parse(prefs.getString("PieLetter" + std::to_string(i), "||"));
        if (order.customer.empty()) continue;
        engine::GameObject* house = nullptr;
        for (auto& b : bilds)
            if (b && b->name() == order.customer) {
                house = b.get();
                break;
            }
        if (!house) {
            engine::log("BildSpawner " + gameObject()->path() + ": no house for the customer \"" +
                        order.customer + "\"; the order waits");
            continue;
        }
        // A customer orders once a day; a second slot of the same name is one house.
        if (_bilds.count(order.customer)) continue;
        // Stock less the pies already promised: with one pie in stock and two customers wanting
        // it, the first sees 1 - 0 and gets a house, the second sees 1 - 1 and is left out. The
        // duplicate test comes earlier so that a repeated name promises no second pie.
        if (prefs.getInt(order.pie, 0) - _names[order.pie] <= 0) continue;
        ++_names[order.pie];
        _bilds[order.customer] = house;
        bildsNames.push_back(order.customer);
    }
    resCount = static_cast<int>(_bilds.size());
    if (_deliveryBoxes) _deliveryBoxes->Init(resCount);
    std::string line = "BildSpawner: " + std::to_string(resCount) + " houses to serve";
    for (const auto& n : bildsNames) line += " " + n;
    engine::log(line);
}

// An unknown name also counts as served, so a throw at such a house delivers nothing.
bool BildSpawner::Served(const std::string& name) const {
    auto it = _bilds.find(name);
    return it == _bilds.end() || !it->second;
}

void BildSpawner::SetNull(const std::string& name) {
    auto it = _bilds.find(name);
    // Serving empties the value but keeps the key. A repeated call leaves here, because a name
    // listed twice would upset the comparison of the served list with resCount.
    if (it == _bilds.end() || !it->second) return;
    it->second = {};
    namesDunedBuilds.push_back(name);
}

void BildSpawner::succeed() {
    OpenSucceedFlyGamePanel::stop = true;
    if (_succeedPunel) _succeedPunel->OpenPanel();
}

void BildSpawner::SpawnBild() {
    mainCounter = 0;
    current_ = {};
    // Without orders there is neither a house nor a panel, and the modulo below never meets a size
    // of zero.
    if (_bilds.empty()) return;
    const int size = static_cast<int>(bildsNames.size());
    if (count >= size) count = 0;
    if (static_cast<int>(namesDunedBuilds.size()) == resCount) {
        succeed();
        return;
    }
    // With names A, B, C and count 0, a served A moves count to 1 and B comes next. mainCounter
    // ends the search after one full round.
    while (Served(bildsNames[static_cast<size_t>(count)])) {
        count = (count + 1) % size;
        if (++mainCounter >= size) {
            succeed();
            return;
        }
    }
    engine::GameObject* original = _bilds[bildsNames[static_cast<size_t>(count)]].get();
    float ground = _y ? _y->transform().position().y : 0.f;
    // Lifts the house so that its first child lands on the ground line: ground -4, child at -2 and
    // scale 1.5 give -4 + 3 = -1, and the child sits at -1 - 3 = -4.
    if (engine::GameObject* first = original->child(0))
        ground -= first->transform().localPosition().y * original->transform().localScale().y;
    engine::GameObject* parent = houses ? houses.get() : gameObject()->parent();
    engine::GameObject* copy = world().instantiate(*original, parent);
    copy->setName(original->name());
    copy->transform().setPosition({gameObject()->transform().position().x, ground, 0.f});
    copy->transform().setLocalEulerAngles({0.f, 0.f, 0.f});
    // Position and spawner are set before activation, since Bild::start records the position as
    // the entry point.
    if (auto* b = copy->getComponent<Bild>()) b->spawner = this;
    copy->setActive(true);
    current_ = copy;
    // `count` stays: the same house returns until it has its pie.
}

void BildSpawner::Check(Package& package) {
    if (checkCount == resCount) {
        if (engine::GameObject* p = package.gameObject()->parent())
            if (auto* c = p->getComponent<engine::Collider2D>()) c->setEnabled(false);
        succeed();
    }
    ++checkCount;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::BildSpawner, "BildSpawner")
TAVELLE_CLASS_RESET(tavelle::BildSpawner, &tavelle::BildSpawner::ResetStatics)

/*
 * Keeps the wallet's amounts in the store and animates its two labels toward them. A change writes
 * the store first and then starts a count, which moves the static displayed amounts; while
 * canChange is true, update simply shows the stored amounts each frame. Hiding the object ends
 * running counts on their targets, and showing it again reloads both amounts from the store. The
 * same component slides the wallet between its start position and a target. HideMoneyBlock and
 * MoneyTest are small helpers around the shell's top buttons and the wallet.
 */
#include "core/money_controller.h"

#include <algorithm>

#include "core/class_reset.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "core/saturating.h"
#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "shell/alert_tablo.h"
#include "shell/label_text.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"

namespace tavelle {
namespace {

const char* const kCoins = "PlayerMoneyCoins";
const char* const kCristals = "PlayerMoneyCristals";

void notEnough() {
    if (PoolObjects::alertTablo) PoolObjects::alertTablo->Show("NotMoney");
    VolumeValue::PlaySFX("cloud");
}

}  // namespace

void MoneyController::describe(engine::TypeBuilder<MoneyController>& t) {
    t.field("coin", &MoneyController::coin)
        .field("cristal", &MoneyController::cristal)
        .field("textCoins", &MoneyController::textCoins)
        .field("textCristals", &MoneyController::textCristals)
        .field("ccollider2D", &MoneyController::ccollider2D)
        .field("childrens", &MoneyController::childrens)
        .field("targetPosition", &MoneyController::targetPosition)
        .field("speed", &MoneyController::speed);
}

void MoneyController::ResetStatics() {
    coins = 0;
    cristals = 0;
    collider2Dsd = {};
}

std::string MoneyController::reverse(const std::string& str) { return std::string(str.rbegin(), str.rend()); }

std::string MoneyController::AddDots(const std::string& str) {
    if (str.size() < 4) return str;
    // Counted from the right: a dot after every third character, never in front.
    const std::string r = reverse(str);
    std::string out;
    // For "1234567" the reversed text is "7654321", which becomes "765.432.1" and, turned back,
    // "1.234.567".
    for (size_t i = 0; i < r.size(); ++i) {
        if (i > 0 && i % 3 == 0) out += '.';
        out += r[i];
    }
    return reverse(out);
}

// Tests the stored amount, not the displayed one, so the answer is right in the middle of a count.
// Nothing is deducted; the caller spends with a negative ChangeCoins.
bool MoneyController::CheckCoins(int c) {
    if (Game::prefs().getInt(kCoins) >= c) return true;
    notEnough();
    return false;
}

bool MoneyController::CheckCristals(int c) {
    if (Game::prefs().getInt(kCristals) >= c) return true;
    notEnough();
    return false;
}

void MoneyController::ChangeCoins(int c) {
    VolumeValue::PlaySFX("buy");
    Game::prefs().setInt(kCoins, AddSaturated(Game::prefs().getInt(kCoins), c));
    // The count ends on the stored amount, as the crystals' does: counting
    // to "displayed + c" would leave the displayed amount wrong whenever a
    // change comes while an earlier count still runs.
    stopAllRoutines();
    // With 3000 stored and c = -250 the store already holds 2750 here. That is the target, and c
    // only sets the size of the steps.
    startRoutine(countCoins(Game::prefs().getInt(kCoins), c));
}

void MoneyController::ChangeCristals(int c) {
    VolumeValue::PlaySFX("cristal");
    Game::prefs().setInt(kCristals, AddSaturated(Game::prefs().getInt(kCristals), c));
    UpdateCristal(cristals, c);
}

// Writes both keys without starting a count; the new amounts appear through showStored in update
// as soon as canChange is true.
void MoneyController::ChangeCristalToCoins() {
    auto& p = Game::prefs();
    if (p.getInt(kCristals) <= 0) {
        notEnough();
        return;
    }
    p.setInt(kCristals, p.getInt(kCristals) - 1);
    p.setInt(kCoins, AddSaturated(p.getInt(kCoins), 250));
    VolumeValue::PlaySFX("buy");
}

// The target is computed from the arguments and the store is not touched, so once the count ends
// update shows the stored amount again.
void MoneyController::UpdateCoins(int coinFrom, int c) {
    stopAllRoutines();
    startRoutine(countCoins(AddSaturated(coinFrom, c), c));
}

// The first argument is ignored: the target is read from the store, which must therefore be
// written before this call, as ChangeCristals does.
void MoneyController::UpdateCristal(int, int c) {
    stopAllRoutines();
    startRoutine(countCristals(Game::prefs().getInt(kCristals), c));
}

void MoneyController::UpdateCoins() {
    const int C = Game::prefs().getInt(kCoins);
    const int K = Game::prefs().getInt(kCristals);
    stopAllRoutines();
    // Both counts start after a single stop; going through UpdateCristal for the second would stop
    // the coin count just started. The displayed amount is widened to 64 bits before the minus,
    // since negating the lowest int would overflow.
    startRoutine(countCoins(C, AddSaturated(C, -int64_t{coins})));
    startRoutine(countCristals(K, AddSaturated(K, -int64_t{cristals})));
}

// The count: four units of progress per second, one step of a twentieth of
// the difference each time the progress passes the next tenth, at most one
// step a frame; after half a second the exact amount.
engine::Routine MoneyController::count(int* shown, engine::Ref<engine::GameObject> label, int target,
                                       int difference) {
    // Keeps update from writing the stored amount over the moving number.
    canChange = false;
    double t = 0, s = 0;
    co_await engine::nextFrame();
    for (;;) {
        t += 4.0 * world().time().deltaTime;
        const bool done = t >= 2.0;
        if (done) {
            *shown = target;
        } else if (t > s) {
            // A difference of 250 gives steps of 12, as the division drops the remainder, and a
            // difference below 20 gives steps of 0. The exact assignment at the end makes up what
            // the steps leave out.
            s += 0.1;
            *shown = AddSaturated(*shown, difference / 20);
        }
        if (label) SetLabelText(label.get(), AddDots(std::to_string(*shown)));
        // One coroutine serves both currencies; the address of the counter tells which running
        // flag to clear.
        if (done) {
            (shown == &coins ? countingCoins_ : countingCristals_) = false;
            canChange = true;
            co_return;
        }
        co_await engine::nextFrame();
    }
}

// A plain function, not a coroutine, so target and flag are set at once and onDisable can finish
// the count even if it never reached its first frame.
engine::Routine MoneyController::countCoins(int target, int difference) {
    coinTarget_ = target;
    countingCoins_ = true;
    return count(&coins, textCoins, target, difference);
}

engine::Routine MoneyController::countCristals(int target, int difference) {
    cristalTarget_ = target;
    countingCristals_ = true;
    return count(&cristals, textCristals, target, difference);
}

void MoneyController::onDisable() {
    // Hiding the wallet (the sleep panel, the seed selector hide the top bar)
    // ends its counts with the object: finish them on their targets, or the
    // labels would stay frozen on the old amounts.
    if (countingCoins_) coins = coinTarget_;
    if (countingCristals_) cristals = cristalTarget_;
    countingCoins_ = countingCristals_ = false;
    canChange = true;
    // Lets onEnable tell a return from the very first enable, which must leave the starting
    // amounts alone.
    hidden_ = true;
}

void MoneyController::onEnable() {
    // Shown again: the stored amounts, at once (a count asked for while the
    // wallet was hidden never ran).
    if (!hidden_ || !Game::attached()) return;
    hidden_ = false;
    coins = Game::prefs().getInt(kCoins);
    cristals = Game::prefs().getInt(kCristals);
    countingCoins_ = countingCristals_ = false;
    canChange = true;
    showStored();
}

void MoneyController::awake() {
    engine::log("MoneyController");
    collider2Dsd = ccollider2D;
    coins = coin;
    cristals = cristal;
    // The counters begin at the component's own values, and two seconds later this counts them to
    // the stored amounts.
    invoke("UpdateCoins", 2.0, [this] { UpdateCoins(); });
}

// The resting place that MoveDown slides back to.
void MoneyController::start() { startPosition = transform().position(); }

void MoneyController::showStored() {
    if (textCoins) SetLabelText(textCoins.get(), AddDots(std::to_string(Game::prefs().getInt(kCoins))));
    if (textCristals)
        SetLabelText(textCristals.get(), AddDots(std::to_string(Game::prefs().getInt(kCristals))));
}

void MoneyController::update() {
    if (canChange) showStored();
    auto slide = [this](const glm::vec3& target, bool& flag) {
        const glm::vec3 p = transform().position();
        // The share of the remaining distance covered this frame: speed 2 and a frame of 0.1 s
        // give 0.2. The clamp stops a long frame from overshooting; a full second would give 2 and
        // is cut to 1.
        const float k = std::clamp(speed * static_cast<float>(world().time().deltaTime), 0.f, 1.f);
        const glm::vec3 next = p + (target - p) * k;
        // Steps that shrink with the distance would approach the target without quite landing, so
        // the last 0.1 is snapped and the flag cleared.
        if (glm::distance(next, target) < 0.1f) {
            transform().setPosition(target);
            flag = false;
        } else {
            transform().setPosition(next);
        }
    };
    if (isMovingUp && targetPosition) slide(targetPosition->transform().position(), isMovingUp);
    if (isMovingDown) slide(startPosition, isMovingDown);
}

// MoveUp and MoveDown each clear the other's flag; with both set, update would pull the wallet two
// ways in one frame.
void MoneyController::MoveUp() {
    isMovingUp = true;
    isMovingDown = false;
}

void MoneyController::MoveDown() {
    isMovingDown = true;
    isMovingUp = false;
}

void MoneyController::EnableVisibleMoney() {
    for (auto& c : childrens)
        if (c) c->setActive(false);
}

void MoneyController::DisableVisibleMoney() {
    for (auto& c : childrens)
        if (c) c->setActive(false);
}

namespace {
// The three top buttons, in the order 2, 0, 1; a missing one is logged and
// ends the step.
void showTopButtons(bool on) {
    for (int i : {2, 0, 1}) {
        if (i >= static_cast<int>(SceneSwitcher::UiButtonsStatic.size()) ||
            !SceneSwitcher::UiButtonsStatic[i]) {
            engine::log("HideMoneyBlock: no top button " + std::to_string(i));
            return;
        }
        SceneSwitcher::UiButtonsStatic[i]->setActive(on);
    }
}
}  // namespace

void HideMoneyBlock::onEnable() { showTopButtons(false); }
void HideMoneyBlock::onDisable() { showTopButtons(true); }

// Takes the same path as a real change, store and sound included, and does nothing while no wallet
// is registered.
void MoneyTest::PluseMoney(int c) {
    if (PoolObjects::money) PoolObjects::money->ChangeCoins(c);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::MoneyController, "MoneyController")
ENGINE_COMPONENT(tavelle::HideMoneyBlock, "HideMoneyBlock")
ENGINE_COMPONENT(tavelle::MoneyTest, "MoneyTest")
ENGINE_OPERATION(tavelle::MoneyController, "ChangeCristalToCoins",
                 &tavelle::MoneyController::ChangeCristalToCoins)
ENGINE_OPERATION(tavelle::MoneyController, "MoveUp", &tavelle::MoneyController::MoveUp)
ENGINE_OPERATION(tavelle::MoneyController, "MoveDown", &tavelle::MoneyController::MoveDown)
ENGINE_OPERATION(tavelle::MoneyController, "EnableVisibleMoney",
                 &tavelle::MoneyController::EnableVisibleMoney)
ENGINE_OPERATION(tavelle::MoneyController, "DisableVisibleMoney",
                 &tavelle::MoneyController::DisableVisibleMoney)
ENGINE_OPERATION(tavelle::MoneyTest, "PluseMoney", &tavelle::MoneyTest::PluseMoney)

TAVELLE_CLASS_RESET(tavelle::MoneyController, &tavelle::MoneyController::ResetStatics)

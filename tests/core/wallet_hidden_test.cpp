// The shell's wallet hidden in the middle of a count: the sleep panel and the
// seed selector hide the top bar right after the amounts change. Shown
// again, the wallet shows the stored amounts, and a cut-short count ends on
// its target.
#include <gtest/gtest.h>

#include <functional>

#include "../engine/core_fixture.h"
#include "app/game_entry.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text_label.h"
#include "shell/scene_switcher.h"
#include "shell/ui_buttons_controller.h"

namespace {

using tavelle::MoneyController;

struct HiddenWallet : ::testing::Test {
    enginetest::CoreEngine e{"hiddenwallet", TAVELLE_SOURCE_DIR "/data"};
    MoneyController* money = nullptr;

    HiddenWallet() {
        tavelle::ResetAllClassFields();
        e->prefs().setInt("TuterCheck", 2);
        e->prefs().setInt("TutorStart", 18);
        e->prefs().setInt("PlayerMoneyCoins", 1000);
        e->prefs().setInt("PlayerMoneyCristals", 3);
        tavelle::bootGame(*e);
        e.frame(60 * 3);  // past the wallet's first count
        money = tavelle::PoolObjects::money.get();
    }
    ~HiddenWallet() override { tavelle::ResetAllClassFields(); }

    std::string label(const char* name) {
        engine::GameObject* o = e->world().find(std::string("ShellCanvas/TopBar/Wallet/") + name);
        auto* t = o ? o->getComponent<engine::TextLabel>() : nullptr;
        return t ? t->text : "<none>";
    }
};

TEST_F(HiddenWallet, ShownAgainItShowsTheStoredAmounts) {
    ASSERT_NE(money, nullptr);
    ASSERT_EQ(label("Coins"), "1.000");
    struct Case {
        const char* what;
        std::function<void(MoneyController&)> change;
        std::function<void(bool)> show;
        int coins;
        int cristals;
    };
    auto bar = [](bool on) {
        if (on) tavelle::PoolObjects::uiButton->On();
        else tavelle::PoolObjects::uiButton->Off();
    };
    auto selector = [](bool on) { tavelle::SceneSwitcher::ShowUiButtons(on); };
    const Case cases[] = {
        // The night's payout: the store is written, then the wallet counts.
        {"sleep payout",
         [this](MoneyController& m) {
             e->prefs().setInt("PlayerMoneyCoins", 1080);
             e->prefs().setInt("PlayerMoneyCristals", 4);
             m.UpdateCoins();
         },
         bar, 1080, 4},
        {"a seed bought", [](MoneyController& m) { m.ChangeCoins(-10); }, selector, 1070, 4},
        {"a gift", [](MoneyController& m) { m.ChangeCristals(2); }, bar, 1070, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*money);
        e.frame(6);  // a tenth of a second into the count
        c.show(false);
        e.frame(60);
        EXPECT_EQ(MoneyController::coins, c.coins) << "the cut-short count ends on its target";
        EXPECT_EQ(MoneyController::cristals, c.cristals);
        c.show(true);
        e.frame(1);
        EXPECT_EQ(label("Coins"), MoneyController::AddDots(std::to_string(c.coins)));
        EXPECT_EQ(label("Crystals"), MoneyController::AddDots(std::to_string(c.cristals)));
        EXPECT_TRUE(money->canChange);
        // And it still follows later changes.
        e->prefs().setInt("PlayerMoneyCoins", c.coins);
        e.frame(1);
    }
    money->ChangeCoins(5);
    e.frame(60);
    EXPECT_EQ(label("Coins"), "1.075");
}

}  // namespace

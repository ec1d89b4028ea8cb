// The wallet: separators, checks with the alert, exchange, changes that
// may overdraw, and the count that ends on the stored amount.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "shell/alert_tablo.h"
#include "shell/volume_value.h"

namespace {

using tavelle::MoneyController;

class Label : public engine::Component {
public:
    std::string text;
    std::vector<std::string> shown;  // every text it was given
    static void describe(engine::TypeBuilder<Label>& t) { t.field("text", &Label::text); }
    void update() override {
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
};
ENGINE_COMPONENT(Label, "TestWalletLabel")

struct Wallet : ::testing::Test {
    enginetest::CoreEngine e{"wallet"};
    MoneyController* money = nullptr;
    tavelle::AlertTablo* alert = nullptr;
    Label* coinsLabel = nullptr;
    Wallet() {
        tavelle::Game::attach(*e);
        tavelle::ResetAllClassFields();
        auto& w = e->world();
        auto* a = w.createObject("Alert");
        alert = a->addComponent<tavelle::AlertTablo>();
        tavelle::PoolObjects::alertTablo.reset(alert);
        // The lifecycle is held while the objects are wired, so that the controller does not start
        // before textCoins points at its label.
        w.holdLifecycle();
        auto* o = w.createObject("Wallet");
        auto* c = w.createObject("Coins", o);
        coinsLabel = c->addComponent<Label>();
        money = o->addComponent<MoneyController>();
        money->textCoins.reset(c);
        w.releaseLifecycle();
        w.activateTree(o);
        tavelle::PoolObjects::money.reset(money);
    }
    // The destructor's body runs before the member e is destroyed, so the class fields are cleared
    // while the objects they point to still exist.
    ~Wallet() override { tavelle::ResetAllClassFields(); }
};

TEST(WalletDots, ThousandsSeparators) {
    const std::pair<const char*, const char*> cases[] = {
        {"999", "999"},           {"1000", "1.000"}, {"3000", "3.000"}, {"1234567", "1.234.567"},
        {"1000000", "1.000.000"}, {"-50", "-50"},    {"", ""}};
    for (auto& [in, out] : cases) EXPECT_EQ(MoneyController::AddDots(in), out) << in;
}

TEST_F(Wallet, ChecksShowTheAlertAndChangeNothing) {
    // The boundary case: a price of 10 passes with exactly 10 coins and fails with 9.
    e->prefs().setInt("PlayerMoneyCoins", 10);
    EXPECT_TRUE(money->CheckCoins(10));
    EXPECT_TRUE(alert->CurrentText().empty());
    e->prefs().setInt("PlayerMoneyCoins", 9);
    EXPECT_FALSE(money->CheckCoins(10));
    EXPECT_EQ(alert->CurrentText(), "NotMoney") << "no language loaded: the key itself";
    EXPECT_EQ(e->prefs().getInt("PlayerMoneyCoins"), 9);
    EXPECT_FALSE(money->CheckCristals(1));
}

TEST_F(Wallet, ExchangeAndOverdraw) {
    e->prefs().setInt("PlayerMoneyCoins", 3000);
    e->prefs().setInt("PlayerMoneyCristals", 0);
    money->ChangeCristalToCoins();
    EXPECT_EQ(e->prefs().getInt("PlayerMoneyCoins"), 3000);
    EXPECT_EQ(alert->CurrentText(), "NotMoney");
    e->prefs().setInt("PlayerMoneyCristals", 1);
    money->ChangeCristalToCoins();
    EXPECT_EQ(e->prefs().getInt("PlayerMoneyCristals"), 0);
    // One crystal buys 250 coins: 3000 + 250 = 3250.
    EXPECT_EQ(e->prefs().getInt("PlayerMoneyCoins"), 3250);
    e->prefs().setInt("PlayerMoneyCoins", 50);
    // ChangeCoins does not refuse an overdraft: 50 - 100 is stored as -50. A caller that must not
    // overdraw has to ask CheckCoins first.
    money->ChangeCoins(-100);
    EXPECT_EQ(e->prefs().getInt("PlayerMoneyCoins"), -50);
}

TEST_F(Wallet, CountStepsOncePerFrameAndEndsExact) {
    e->prefs().setInt("PlayerMoneyCoins", 0);
    e.frame(200);  // the start-up count has run out
    coinsLabel->shown.clear();
    money->ChangeCoins(1000);
    // Ten frames are about 0.17 s, inside the 0.5 s count. The second change works from the stored
    // 1000, not from the number the label has reached: 1000 - 233 = 767.
    e.frame(10);
    // A second change stops the first count; the label ends on the store.
    money->ChangeCoins(-233);
    e.frame(60);
    EXPECT_EQ(e->prefs().getInt("PlayerMoneyCoins"), 767);
    EXPECT_EQ(coinsLabel->text, "767");
    EXPECT_EQ(MoneyController::coins, 767);
    // Several different texts prove that the label counted instead of jumping to the end.
    ASSERT_GE(coinsLabel->shown.size(), 5u);
    EXPECT_TRUE(money->canChange);
}

TEST_F(Wallet, SlowFramesShowFewerStepsButTheExactEnd) {
    e->prefs().setInt("PlayerMoneyCoins", 0);
    e.frame(200);
    coinsLabel->shown.clear();
    money->ChangeCoins(2000);
    // Ten frames of 0.1 s: the count lasts 0.5 s, one step per frame at most.
    for (int i = 0; i < 10; ++i) e->runFrame(0.1);
    EXPECT_EQ(coinsLabel->text, "2.000");
    // Label could log ten texts in these ten frames, so the limit of 8 does test the wallet: 0.5 s
    // at 0.1 s a frame leaves room for about five steps.
    EXPECT_LE(coinsLabel->shown.size(), 8u);
}

}  // namespace

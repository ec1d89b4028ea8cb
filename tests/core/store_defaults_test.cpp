// First-run defaults, the tutorial wipe, records, key material, Comparison.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "core/comparison.h"
#include "core/encryptor.h"
#include "core/game.h"
#include "core/game_manager.h"
#include "core/record_store.h"
#include "core/store_conventions.h"

namespace {

// Each CoreGame test starts an engine of its own, takes a reference to its preference store and
// attaches the game to it. The tests then set raw keys, call a static function of the game and
// read the raw keys back, so the store is the state they share with the code. Members initialize
// in declaration order, so the engine exists before prefs refers to it, and the game is attached
// before a test body runs. The Comparison test works on plain vectors and needs no engine.
struct CoreGame : ::testing::Test {
    enginetest::CoreEngine e{"coregame"};
    engine::PrefStore& prefs = e->prefs();
    CoreGame() { tavelle::Game::attach(*e); }
};

TEST_F(CoreGame, FirstRunDefaultsOnAnEmptyStore) {
    prefs.setInt("TuterCheck", 0);
    tavelle::GameManager::SetStartInfo();
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 3000);
    // hasKey and the fallback of -1 tell a stored 0 from an absent key, which a fallback of 0
    // would hide.
    EXPECT_TRUE(prefs.hasKey("PlayerMoneyCristals"));
    EXPECT_EQ(prefs.getInt("PlayerMoneyCristals", -1), 0);
    EXPECT_EQ(prefs.getString("LangName"), "en_US");
    EXPECT_EQ(prefs.getInt("ArielBool"), 1);
    EXPECT_EQ(prefs.getInt("id23"), 1);
    const auto ids5 = tavelle::OwnershipList::read("ids5");
    ASSERT_EQ(ids5.size(), 64u);
    for (int j = 0; j < 64; ++j) EXPECT_EQ(ids5[static_cast<size_t>(j)], j == 1 ? 1 : 0) << j;
    EXPECT_EQ(prefs.getString("ids0"), tavelle::OwnershipList::empty());
    const std::string ids0 = prefs.getString("ids0");
    // Sixty-four entries need 63 commas when no separator trails the last one.
    EXPECT_EQ(std::count(ids0.begin(), ids0.end(), ','), 63);
    EXPECT_TRUE(prefs.hasKey("ids37"));
    // The seeded lists end at ids37; a loop running one too far would create ids38.
    EXPECT_FALSE(prefs.hasKey("ids38"));
}

TEST_F(CoreGame, SeedingKeepsWhatThePlayerHas) {
    prefs.setInt("PlayerMoneyCoins", 17);
    prefs.setString("LangName", "Ja_JP");
    prefs.setString("ids5", tavelle::OwnershipList::firstOwned());
    // Slot 40 now differs from the seeded default, so overwriting the list would show.
    tavelle::OwnershipList::setElement("ids5", 40, 40);
    prefs.setInt("Veg1", 0);
    tavelle::GameManager::SetStartInfo();
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 17);
    EXPECT_EQ(prefs.getString("LangName"), "Ja_JP");
    EXPECT_EQ(tavelle::OwnershipList::read("ids5")[40], 40);
    EXPECT_EQ(tavelle::OwnershipList::read("ids5").size(), 64u);
    EXPECT_EQ(prefs.getInt("Veg1"), 1) << "constants are written whatever the key held";
}

TEST_F(CoreGame, TutorialRestartKeepsExactlyThreeKeysThenDefaults) {
    prefs.setString("LangName", "de_DE");
    prefs.setInt("Age", 12);
    prefs.setInt("TuterCheck", 1);
    // Seeding leaves an existing balance alone, so 3000 at the end proves that these 5 coins were
    // wiped before the defaults were written.
    prefs.setInt("PlayerMoneyCoins", 5);
    prefs.setInt("nettle", 4);
    tavelle::RestartStoreForTutorial();
    EXPECT_EQ(prefs.getString("LangName"), "de_DE");
    EXPECT_EQ(prefs.getInt("Age"), 12);
    EXPECT_EQ(prefs.getInt("TuterCheck"), 1);
    EXPECT_FALSE(prefs.hasKey("nettle"));
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 3000);
}

TEST_F(CoreGame, KeyMaterialIsWrittenOnce) {
    tavelle::Encryptor::InitKeyAndIV();
    const std::string key = prefs.getString("ENC_Key"), iv = prefs.getString("ENC_IV");
    EXPECT_EQ(tavelle::Encryptor::key.size(), 32u);
    EXPECT_EQ(tavelle::Encryptor::iv.size(), 16u);
    // A second call has to find the stored strings and keep them, since a new key could not
    // decrypt what the first one encrypted.
    tavelle::Encryptor::InitKeyAndIV();
    EXPECT_EQ(prefs.getString("ENC_Key"), key);
    EXPECT_EQ(prefs.getString("ENC_IV"), iv);
    const std::string secret = "Зелье для Тавелле ✨";
    EXPECT_EQ(tavelle::Encryptor::Decrypt(tavelle::Encryptor::Encrypt(secret)), secret);
}

struct Profile {
    std::string name = "Null";
    int step = 0;
    long long since = 0;
    bool done = false;
};
TAVELLE_RECORD(Profile, name, step, since, done)

TEST_F(CoreGame, RecordsRoundTripAndMissingMembersKeepDefaults) {
    Profile fresh = tavelle::S::Load<Profile>("PlayerProfile");
    EXPECT_EQ(fresh.name, "Null");
    EXPECT_EQ(fresh.step, 0);
    // The third value needs 64 bits: it is far above the 32-bit limit of 2147483647, so narrowing
    // would change it.
    Profile p{"Tavelle", 7, 638000000000000000LL, true};
    tavelle::S::Save("PlayerProfile", p);
    const std::string text = prefs.getString("PlayerProfile");
    EXPECT_LT(text.find("\"name\""), text.find("\"step\"")) << "fields in declaration order";
    EXPECT_NE(text.find('\n'), std::string::npos) << "pretty-printed";
    Profile back = tavelle::S::Load<Profile>("PlayerProfile");
    EXPECT_EQ(back.since, 638000000000000000LL);
    EXPECT_TRUE(back.done);
    // The stored text now lacks three members; name falls back to the initializer "Null", not to
    // the "Tavelle" saved before.
    prefs.setString("PlayerProfile", R"({"step": 3})");
    Profile partial = tavelle::S::Load<Profile>("PlayerProfile");
    EXPECT_EQ(partial.step, 3);
    EXPECT_EQ(partial.name, "Null");
}

TEST(Comparison, MultisetEquality) {
    using V = std::vector<std::string>;
    struct Case {
        V a, b;
        bool equal;
    };
    // Order is ignored but counts matter: {a, b} and {a, a} have the same size and still differ.
    const Case cases[] = {
        {{"a", "b", "a"}, {"a", "a", "b"}, true},
        {{"a", "b"}, {"a", "a"}, false},
        {{}, {}, true},
        {{"a"}, {"a", "a"}, false},
        {{"Pine"}, {"pine"}, false},
    };
    for (const Case& c : cases) {
        // Equal gets copies, so sorting its arguments in place would show against the const case.
        V a = c.a, b = c.b;
        EXPECT_EQ(tavelle::Comparison::Equal(a, b), c.equal);
        EXPECT_EQ(a, c.a) << "arguments unchanged";
        EXPECT_EQ(b, c.b);
    }
    // The old "x" must vanish; a Copy that appended would give x, p, q.
    V out{"x"};
    EXPECT_EQ(tavelle::Comparison::Copy({"p", "q"}, out), (V{"p", "q"}));
}

}  // namespace

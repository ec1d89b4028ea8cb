// The player is told when the save cannot be kept: the banner shows the
// store's notice at the start, when it changes, and every two minutes while
// progress is not being saved; a save moved aside is told once.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "../engine/core_fixture.h"
#include "../engine/fault_vfs.h"
#include "../engine/prefs_test_util.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "core/store_notice.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "shell/alert_tablo.h"

namespace {

using tavelle::StoreNoticeBanner;

TEST(StoreNotice, ReadOnlySaveIsPlayedOnAndThePlayerIsTold) {
    prefs_test::TempDir dir;
    // The value is saved through a separate store before the fault is armed, so 1234 is already on
    // disk when the engine opens the same path.
    const std::string path = dir.file("prefs.db");
    { engine::PrefStore::open(path)->setInt("PlayerMoneyCoins", 1234); }
    prefs_test::FaultVfs vfs;
    vfs.failOpen({"prefs.db", SQLITE_READONLY, EACCES, true});

    engine::EngineConfig cfg;
    cfg.headless = true;
    cfg.openWindow = false;
    cfg.prefsPath = path;
    cfg.dataRoot = dir.path().string();
    engine::Engine e(cfg);
    tavelle::Game::attach(e);
    tavelle::ResetAllClassFields();
    auto* banner = e.world().createObject("Alert")->addComponent<tavelle::AlertTablo>();
    tavelle::PoolObjects::alertTablo = banner;

    EXPECT_EQ(e.prefs().getInt("PlayerMoneyCoins"), 1234) << "the save is read, not replaced";
    // Check is given the time in seconds, so the test needs no waiting. The notice shown at 1 is
    // due again after 120 s: 60 is only 59 s later and stays quiet, 122 is 121 s later and repeats
    // it. Clearing the text in between proves that the last one was shown anew.
    StoreNoticeBanner::Check(1);
    EXPECT_EQ(banner->CurrentText(), "StoreReadOnly");
    banner->ShowText("");
    StoreNoticeBanner::Check(60);
    EXPECT_EQ(banner->CurrentText(), "") << "not again at once";
    StoreNoticeBanner::Check(122);
    EXPECT_EQ(banner->CurrentText(), "StoreReadOnly") << "again while progress is not saved";
    // There is no fixture here to clean up, so the test clears the class fields itself, while the
    // engine and its banner still exist.
    tavelle::ResetAllClassFields();
    tavelle::Game::detach();
}

TEST(StoreNotice, EveryNoticeHasAShippedText) {
    using engine::StoreNotice;
    std::ifstream in(TAVELLE_SOURCE_DIR "/data/Localization/en_US/store.json");
    const std::string texts((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(StoreNoticeBanner::KeyFor(StoreNotice::None), nullptr);
    for (StoreNotice n : {StoreNotice::MovedAside, StoreNotice::ReadOnly, StoreNotice::DiskFull,
                          StoreNotice::NoAccess, StoreNotice::InUse, StoreNotice::CannotWrite}) {
        const char* key = StoreNoticeBanner::KeyFor(n);
        ASSERT_NE(key, nullptr);
        // The quotes keep a key from matching inside a longer one. If the file cannot be read,
        // texts is empty and this check fails as well.
        EXPECT_NE(texts.find("\"" + std::string(key) + "\""), std::string::npos) << key;
    }
}

}  // namespace

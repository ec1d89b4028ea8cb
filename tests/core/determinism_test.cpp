// The whole game is a function of its seed and its clock: the demo played
// twice from a new store with the same seed and the same start time ends
// with the same store and the same object tree. Only the per-install key
// material differs, drawn from the system's cryptographic source on purpose.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "../engine/core_fixture.h"
#include "app/game_entry.h"
#include "engine/app/headless_runner.h"
#include "engine/prefs/pref_store.h"

namespace {

struct DemoRun {
    int exitCode = -1;
    std::string output;
    std::string treeHash;
    std::map<std::string, std::string> store;  // key -> printable value
};

DemoRun playDemo(const std::string& name) {
    const std::filesystem::path dir = enginetest::makeTempDir(name);
    // The demo, with the tree's hash printed where it ends (before a quit).
    std::ifstream in(TAVELLE_SOURCE_DIR "/data/Scripts/demo.txt");
    std::stringstream script;
    for (std::string line; std::getline(in, line);) {
        if (line == "quit") script << "tree-hash\n";
        script << line << "\n";
    }
    script << "tree-hash\n";

    engine::EngineConfig config;
    config.dataRoot = TAVELLE_BINARY_DIR "/data";
    config.prefsPath = (dir / "prefs.db").string();
    config.outDir = (dir / "out").string();
    config.openWindow = false;
    config.clockStart = engine::parseIsoLocal("2026-12-23T08:00:00");
    config.seed = 20261223;
    config.seedGiven = true;

    DemoRun run;
    std::ostringstream out;
    {
        engine::HeadlessRunner runner(
            config, [](engine::Engine& e) { tavelle::bootGame(e); }, out);
        run.exitCode = runner.runScript(script.str(), "demo.txt");
    }
    run.output = out.str();
    const size_t at = run.output.find("tree-hash ");
    if (at != std::string::npos) run.treeHash = run.output.substr(at + 10, 16);

    auto store = engine::PrefStore::open(config.prefsPath);
    for (const std::string& key : store->keys())
        if (key != "ENC_Key" && key != "ENC_IV") run.store[key] = store->printableValue(key);
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return run;
}

TEST(Determinism, TheDemoPlayedTwiceEndsInTheSameStoreAndTree) {
    const DemoRun first = playDemo("determinism-a");
    const DemoRun second = playDemo("determinism-b");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ASSERT_EQ(first.treeHash.size(), 16u) << first.output;
    EXPECT_EQ(first.treeHash, second.treeHash);
    EXPECT_GT(first.store.size(), 20u) << "the demo should leave a played store";
    EXPECT_EQ(first.store, second.store);
}

}  // namespace

// The log of a run: every line in a file beside the save, failures alone on
// the terminal unless verbose, and everything on the terminal when the file
// cannot be written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core_fixture.h"
#include "engine/app/log_file.h"
#include "engine/core/log.h"

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string readStream(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string out;
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, f)) out.append(buf, n);
    return out;
}

struct LogFile : ::testing::Test {
    std::filesystem::path dir = enginetest::makeTempDir("log-file");
    std::FILE* terminal = std::tmpfile();
    LogFile() { engine::setTerminalStream(terminal); }
    ~LogFile() override {
        engine::closeLogFile();
        engine::setTerminalStream(nullptr);
        engine::setTerminalLevel(engine::LogLevel::Info);
        std::fclose(terminal);
        std::filesystem::remove_all(dir);
    }
};

TEST_F(LogFile, KeepsEveryLineAndShowsOnlyFailuresOnTheTerminal) {
    const std::string store = (dir / "save" / "prefs.db").string();
    const std::string path = engine::setUpLogFile(store, false);
    ASSERT_EQ(path, (dir / "save" / "tavelle.log").string()) << "the folder is made when missing";
    engine::log("visitor: Brownie waits");
    engine::logFailure("scene: Shop.json: broken JSON");
    EXPECT_EQ(readStream(terminal), "scene: Shop.json: broken JSON\n");
    EXPECT_EQ(readAll(path), "visitor: Brownie waits\nscene: Shop.json: broken JSON\n");

    // The next start keeps the last log once, and --verbose shows everything.
    engine::closeLogFile();
    ASSERT_EQ(engine::setUpLogFile(store, true), path);
    engine::log("garden: ready");
    EXPECT_EQ(readAll((dir / "save" / "tavelle.previous.log").string()),
              "visitor: Brownie waits\nscene: Shop.json: broken JSON\n");
    EXPECT_EQ(readAll(path), "garden: ready\n");
    EXPECT_NE(readStream(terminal).find("garden: ready"), std::string::npos);
}

TEST_F(LogFile, AFolderThatCannotBeWrittenSendsEverythingToTheTerminal) {
    // A plain file where the save folder should be: nothing can be made inside it.
    std::ofstream(dir / "blocked") << "not a folder";
    const std::string store = (dir / "blocked" / "prefs.db").string();
    EXPECT_EQ(engine::setUpLogFile(store, false), "");
    EXPECT_EQ(engine::logFilePath(), "");
    engine::log("visitor: Brownie waits");
    const std::string shown = readStream(terminal);
    EXPECT_NE(shown.find("log: cannot write"), std::string::npos);
    EXPECT_NE(shown.find("visitor: Brownie waits"), std::string::npos);
}

}  // namespace

// --reset-save moves the save and its side files aside only when the player
// says yes, and never deletes anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/reset_save.h"
#include "tests/engine/prefs_test_util.h"

namespace {

namespace fs = std::filesystem;

// Each case gets a fresh directory with a store and its log, feeds one typed answer to resetSave
// and checks the exit code, the files and the prompt. Capitals and spaces around the answer do not
// matter, while an empty line or the end of the input counts as no.
TEST(ResetSave, MovesTheSaveAsideOnlyOnYes) {
    struct Case {
        const char* answer;
        int code;
        bool moved;
    } cases[] = {
        {"y\n", 0, true}, {" YES \n", 0, true}, {"n\n", 1, false},
        {"\n", 1, false}, {"", 1, false},       {"yep\n", 1, false},
    };
    for (const Case& c : cases) {
        prefs_test::TempDir dir;
        const std::string save = dir.file("prefs.db");
        // The unnamed stream closes at the end of the statement, so the text is on disk before
        // resetSave looks at it.
        std::ofstream(save) << "store";
        std::ofstream(save + "-wal") << "log";
        std::istringstream in(c.answer);
        std::ostringstream out;
        EXPECT_EQ(tavelle::resetSave(save, "2027-01-01T10-00-00", in, out), c.code) << c.answer;
        EXPECT_EQ(fs::exists(save), !c.moved) << c.answer;
        EXPECT_EQ(fs::exists(save + ".reset-2027-01-01T10-00-00"), c.moved) << c.answer;
        // The log travels with its store, so the moved save opens whole.
        EXPECT_EQ(fs::exists(save + ".reset-2027-01-01T10-00-00-wal"), c.moved) << c.answer;
        EXPECT_NE(out.str().find("[y/N]"), std::string::npos);
    }
}

TEST(ResetSave, NoSaveIsNothingToDoAndASecondResetKeepsTheFirst) {
    prefs_test::TempDir dir;
    const std::string save = dir.file("prefs.db");
    std::istringstream none("y\n");
    std::ostringstream out;
    EXPECT_EQ(tavelle::resetSave(save, "s", none, out), 0);
    EXPECT_NE(out.str().find("no save"), std::string::npos);
    // Both rounds use the same stamp "s", so the second finds its name taken and has to settle for
    // "-2". The save is written anew each time because the round before moved it away.
    for (int i = 0; i < 2; ++i) {
        std::ofstream(save) << "game " << i;
        std::istringstream yes("y\n");
        EXPECT_EQ(tavelle::resetSave(save, "s", yes, out), 0);
    }
    EXPECT_TRUE(fs::exists(save + ".reset-s"));
    EXPECT_TRUE(fs::exists(save + ".reset-s-2"));
}

}  // namespace

// The headless runner: failures report the line, restart keeps the store
// and the clock, and the clock moves with simulated frames.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core_fixture.h"
#include "engine/app/headless_runner.h"
#include "engine/app/script_runner.h"
#include "engine/prefs/pref_store.h"

namespace {

// Feeds short scripts to a headless runner and checks the result code, the text it writes to
// `out`, and the state of its engine. run() builds a new runner for each call, so a test that
// looks at the engine between commands keeps its own runner, calls start() and then runLine() with
// a line number and file name. Both ways report into the same `out`, which a test empties before
// it checks the next message. The data folder and the preference file live in a temporary folder
// that goes with the fixture.
struct RunnerFixture : ::testing::Test {
    std::filesystem::path dir = enginetest::makeTempDir("runner");
    std::ostringstream out;
    engine::EngineConfig config() {
        engine::EngineConfig c;
        c.dataRoot = dir.string();
        c.prefsPath = (dir / "prefs.db").string();
        c.openWindow = false;
        // A fixed start keeps the local clock independent of the day and hour the tests run.
        c.clockStart = engine::parseIsoLocal("2026-12-23T08:00:00");
        return c;
    }
    int run(const std::string& script) {
        // The script is passed as text; "t.txt" is just the name that failure reports carry.
        engine::HeadlessRunner runner(config(), nullptr, out);
        return runner.runScript(script, "t.txt");
    }
    ~RunnerFixture() override {
        // With an error code remove_all reports a failed removal instead of throwing, and an
        // exception leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

TEST_F(RunnerFixture, FailedExpectationNamesLineExpectedAndActual) {
    EXPECT_EQ(run("pref-set A int 2\n# comment\n\nexpect-pref A 3\nexpect-pref A 2\n"), 1);
    EXPECT_NE(out.str().find("t.txt:4: expect-pref A 3"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("expected A = 3, actual 2"), std::string::npos) << out.str();
}

TEST_F(RunnerFixture, UnknownCommandsAndBadArgumentsFail) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Several rows sit just past a limit: 2147483648 is one above the largest 32-bit int,
    // -2147483649 one below the smallest. A message may be just the beginning of the reported
    // text, since it is searched for as a substring.
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"wait soon", "not a duration"},
        {"pref-set A bool 1", "kind must be int, float or string"},
        {"expect-scene", "usage: expect-scene NAME"},
        {"echo \"unclosed", "unbalanced quotes"},
        {"clock tomorrow", "expected +SECONDS"},
        // Numbers beyond what the command can count fail instead of wrapping.
        {"wait 1e10", "wait 1e10 is longer than 2147483647 frames"},
        {"frames 2147483648", "more than 2147483647 frames: 2147483648"},
        {"pref-set A int 99999999999", "outside the range of an int: 99999999999"},
        {"pref-set A int -2147483649", "outside the range of an int"},
        {"pref-set A float 1e39", "outside the range of a float"},
        {"clock +1e300", "clock +1e300: a step may be at most 10^10 seconds"},
        {"clock -1e11", "clock -1e11: a step may be at most"},
        // Screenshots stay inside --out.
        {"screenshot ../x.png", "a screenshot must be a file inside --out, not ../x.png"},
        {"screenshot shots/../../x.png", "a screenshot must be a file inside --out"},
        {"screenshot /x.png", "a screenshot must be a file inside --out"},
    };
    for (const Case& c : cases) {
        out.str("");
        EXPECT_EQ(run(std::string("time\n") + c.line), 1) << c.line;
        EXPECT_NE(out.str().find("t.txt:2: " + std::string(c.line) + "\n    " + c.message), std::string::npos)
            << c.line << "\n"
            << out.str();
    }
    out.str("");
    // The limits themselves are accepted: the smallest int, zero frames and a step of exactly
    // 10^10 seconds.
    EXPECT_EQ(run("pref-set A int -2147483648\nexpect-pref A -2147483648\nframes 0\nclock +1e10\n"), 0)
        << out.str();
}

TEST_F(RunnerFixture, ScriptFilesAreReadOnlyFromRegularFiles) {
    std::string error;
    EXPECT_FALSE(engine::readScriptFile(dir.string(), error));
    EXPECT_EQ(error, "it is a folder, not a script file");
    EXPECT_FALSE(engine::readScriptFile((dir / "none.txt").string(), error));
    EXPECT_EQ(error, "no such file");
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before it is read.
    std::ofstream(dir / "s.txt") << "frames 1\n";
    EXPECT_EQ(engine::readScriptFile((dir / "s.txt").string(), error), "frames 1\n");
    // An empty file is a successful read of no text, unlike the two failures above.
    std::ofstream(dir / "empty.txt").flush();
    EXPECT_EQ(engine::readScriptFile((dir / "empty.txt").string(), error), "");
    EXPECT_EQ(engine::scriptOutputPath("out", "shots/a.png"),
              (std::filesystem::path("out") / "shots/a.png").string());
}

TEST_F(RunnerFixture, SimulatedFramesMoveTheLocalClockAndRestartKeepsIt) {
    engine::HeadlessRunner runner(config(), nullptr, out);
    runner.start();
    const engine::Ticks t0 = runner.engine().clock().nowTicks();
    ASSERT_TRUE(runner.runLine("wait 2", 1, "t"));
    EXPECT_EQ(runner.engine().clock().nowTicks() - t0, 2 * engine::kTicksPerSecond);
    ASSERT_TRUE(runner.runLine("clock +60", 2, "t"));
    ASSERT_TRUE(runner.runLine("pref-set K int 5", 3, "t"));
    ASSERT_TRUE(runner.runLine("restart", 4, "t"));
    // 2 s of simulated frames plus the step of 60 s make 62 s. The engine is asked for again after
    // the restart, because the earlier one has been replaced.
    EXPECT_EQ(runner.engine().clock().nowTicks() - t0, 62 * engine::kTicksPerSecond);
    EXPECT_EQ(runner.engine().prefs().getInt("K"), 5);
    EXPECT_EQ(runner.engine().time().frameCount, 0u) << "a restart builds a new engine";
}

TEST_F(RunnerFixture, WaitUntilRunsFramesUntilTheExpectationHoldsOrItsTimeIsUp) {
    // A state that turns true at frame 45: the wait stops right there.
    engine::ScriptCommands::add("expect-frame-at-least", "expect-frame-at-least N",
                                [](engine::ScriptContext& ctx, const engine::ScriptLine& l) {
                                    // Counting frames makes the moment of success exact. The
                                    // reason given to fail() is what a timed-out wait repeats, as
                                    // in "frame 105" below.
                                    if (ctx.engine.time().frameCount < std::stoull(l.args.at(0)))
                                        ctx.fail("frame " + std::to_string(ctx.engine.time().frameCount));
                                });
    engine::HeadlessRunner runner(config(), nullptr, out);
    runner.start();
    // Two seconds would allow 120 frames; stopping at 45 shows that the expectation is tried after
    // each frame.
    ASSERT_TRUE(runner.runLine("wait-until 2 expect-frame-at-least 45", 1, "t")) << out.str();
    EXPECT_EQ(runner.engine().time().frameCount, 45u);
    // The expectation is tried before the first frame, so a wait of zero seconds can succeed.
    ASSERT_TRUE(runner.runLine("wait-until 0 expect-frame-at-least 45", 2, "t")) << "already so: no frame";
    EXPECT_EQ(runner.engine().time().frameCount, 45u);
    // Never so within a second: it fails after 60 frames with the last reason.
    EXPECT_FALSE(runner.runLine("wait-until 1 expect-frame-at-least 1000", 3, "t"));
    // 45 frames from before plus the 60 of the failed wait.
    EXPECT_EQ(runner.engine().time().frameCount, 105u);
    EXPECT_NE(out.str().find("still not so after 1 s: frame 105"), std::string::npos) << out.str();

    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"wait-until 1", "usage: wait-until SECONDS"},
        {"wait-until soon expect-pref A 1", "not a duration: soon"},
        {"wait-until 1 pref-set A int 1", "wait-until waits on an expect- command, not pref-set"},
        {"wait-until 1 expect-nothing", "unknown command: expect-nothing"},
    };
    for (const Case& c : cases) {
        out.str("");
        EXPECT_FALSE(runner.runLine(c.line, 4, "t")) << c.line;
        EXPECT_NE(out.str().find(c.message), std::string::npos) << c.line << "\n" << out.str();
    }
    // The refused pref-set must not have run: A still gives the default 0, not 1.
    EXPECT_EQ(runner.engine().prefs().getInt("A", 0), 0);
}

TEST(ScriptLine, SplitsWordsQuotesAndRest) {
    engine::ScriptLine l;
    // The quoted part is one argument despite its space. `rest` keeps the quotes and the double
    // space but drops the trailing space.
    ASSERT_TRUE(engine::splitScriptLine("expect-text \"Audio SFX/Label\" Hello  world ", l));
    EXPECT_EQ(l.command, "expect-text");
    ASSERT_EQ(l.args.size(), 3u);
    EXPECT_EQ(l.args[0], "Audio SFX/Label");
    EXPECT_EQ(l.rest, "\"Audio SFX/Label\" Hello  world");
}

}  // namespace

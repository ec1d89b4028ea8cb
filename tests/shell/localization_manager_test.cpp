// The language table: which language a manager loads, the load's failure
// handling, the missing-key error, language switches and the shipped files.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/core/log.h"
#include "localization_fixture.h"
#include "shell/alert_tablo.h"
#include "shell/localization/language_codes.h"
#include "shell/localization/localization_date.h"
#include "shell/localization/localized_text.h"

namespace {

using l10ntest::languageFile;
using tavelle::LocalizationError;
using tavelle::LocalizationManager;
using tavelle::LocalizedText;

// Three language folders hold the same two keys in one file, "ui", so a text alone tells which
// language was loaded. Managers are made inside the tests, because each test first chooses what
// LangName holds.
struct Manager : l10ntest::LocalizationTest {
    Manager() {
        e.write("Localization/en_US/ui.json", languageFile({{"Hello", "Hello"}, {"Music", "Music"}}));
        e.write("Localization/ru_RU/ui.json", languageFile({{"Hello", "Привет"}, {"Music", "Музыка"}}));
        e.write("Localization/Ja_JP/ui.json", languageFile({{"Hello", "こんにちは"}, {"Music", "音楽"}}));
    }
};

// Without a stored code a manager starts in Russian, and it does so without storing that choice.
// English comes only once SetStartInfo has run, so the order of the two halves matters: the first
// needs a store with no LangName.
TEST_F(Manager, LoadsRussianWithoutLangNameAndEnglishAfterTheFirstRunDefaults) {
    LocalizationManager* m = manager({"ui"});
    EXPECT_EQ(m->CurrentLanguage(), "ru_RU");
    EXPECT_EQ(m->GetLocalizedValue("Hello"), "Привет");
    EXPECT_FALSE(prefs.hasKey("LangName")) << "creating a manager writes nothing";

    // The first manager already exists and is left alone; the new defaults are seen by the next
    // manager, which reads the store when it wakes.
    tavelle::GameManager::SetStartInfo();
    LocalizationManager* next = manager({"ui"});
    EXPECT_EQ(next->CurrentLanguage(), "en_US");
    EXPECT_EQ(next->GetLocalizedValue("Hello"), "Hello");
    EXPECT_TRUE(LocalizationManager::IsReady());
}

TEST_F(Manager, LoadLogsTheCodeThenEachFileInOrder) {
    e.write("Localization/en_US/more.json", languageFile({{"More", "more"}}));
    prefs.setString("LangName", "en_US");
    // The capture must exist before the manager, since waking the manager is what loads the files
    // and writes the lines.
    engine::LogCapture log;
    manager({"ui", "more"});
    std::vector<std::string> lines = log.lines();
    // Gives the index of the first line equal to s, or the number of lines when there is none. The
    // ASSERT therefore compares with the size first, to prove that the line with the code was
    // logged at all.
    auto at = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) - lines.begin(); };
    ASSERT_LT(at("LoadLocalizedText: en_US"), static_cast<long>(lines.size()));
    EXPECT_LT(at("LoadLocalizedText: en_US"), at("ui"));
    EXPECT_LT(at("ui"), at("more"));
}

// A successful switch does four things before it returns: it stores the code as given, replaces
// the table, raises the event once and calls the supporters' refresh once. The counters must still
// be 1 after the failed switch at the end.
TEST_F(Manager, SwitchingToJapaneseStoresTheExactCodeRaisesTheEventAndRefreshesSupporters) {
    prefs.setString("LangName", "en_US");
    LocalizationManager* m = manager({"ui"});
    int raised = 0, refreshed = 0;
    m->OnLanguageChanged.Add([&] { ++raised; });
    // The refresh callback is static and captures a local of this test, so it must not outlive the
    // test; the fixture's destructor replaces it with null.
    LocalizationManager::SetSupportersRefresh([&] { ++refreshed; });

    m->CurrentLanguage("Ja_JP");
    EXPECT_EQ(prefs.getString("LangName"), "Ja_JP");
    EXPECT_EQ(m->CurrentLanguage(), "Ja_JP");
    EXPECT_EQ(m->GetLocalizedValue("Music"), "音楽");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(refreshed, 1);

    // The folder names are case-sensitive: "ja_JP" is no language folder.
    engine::LogCapture log;
    EXPECT_FALSE(m->CurrentLanguage("ja_JP"));
    EXPECT_EQ(prefs.getString("LangName"), "Ja_JP") << "a language that cannot load is not kept";
    EXPECT_TRUE(log.contains("Localization/ja_JP/ui.json is missing"));
    EXPECT_EQ(raised, 1) << "a failed load raises nothing";
    EXPECT_EQ(refreshed, 1);
}

// A damaged or missing language file never leaves the player with blank
// labels: a switch keeps the language that works, and a start with the
// damaged language stored falls back to English.
TEST_F(Manager, ADamagedLanguageKeepsTheWorkingOneAndTheNextStartFallsBackToEnglish) {
    // The first German file is good and only the second is cut short, so the load fails after
    // "Hallo" has already been read. This is what makes the later check of "Hello" meaningful: a
    // switch that merely stopped would leave a half German table.
    e.write("Localization/de_DE/ui.json", languageFile({{"Hello", "Hallo"}}));
    e.write("Localization/de_DE/more.json", "{\"items\": [ {\"k\": \"More\", ");
    // English needs a good "more" file as well, because the fallback at the next start reads the
    // same file list and would otherwise fail too.
    e.write("Localization/en_US/more.json", languageFile({{"More", "more"}}));
    e.write("Localization/ru_RU/more.json", languageFile({{"More", "ещё"}}));
    prefs.setString("LangName", "ru_RU");
    LocalizationManager* m = manager({"ui", "more"});
    int raised = 0;
    m->OnLanguageChanged.Add([&] { ++raised; });
    {
        engine::LogCapture log;
        EXPECT_FALSE(m->CurrentLanguage("de_DE"));
        EXPECT_TRUE(log.contains("cannot switch to \"de_DE\"; keeping \"ru_RU\""));
    }
    EXPECT_EQ(m->CurrentLanguage(), "ru_RU");
    EXPECT_EQ(prefs.getString("LangName"), "ru_RU");
    // "Привет" and not "Hallo": the failed switch must bring back the previous table as well as
    // the previous code.
    EXPECT_EQ(m->GetLocalizedValue("Hello"), "Привет") << "the working table is whole again";
    EXPECT_EQ(m->GetLocalizedValue("More"), "ещё");
    EXPECT_EQ(raised, 0);

    // The damaged language stored (a file damaged after it was chosen): the
    // next start shows English and says why.
    world.destroy(m->gameObject());
    // Imitates a restart: the old manager goes, the static state is reset, and the damaged code is
    // put into the store by hand, since CurrentLanguage refuses to store it.
    e.frame();
    LocalizationManager::ResetProcessState();
    prefs.setString("LangName", "de_DE");
    engine::LogCapture log;
    LocalizationManager* next = manager({"ui", "more"});
    EXPECT_TRUE(log.contains("the stored language \"de_DE\" cannot be loaded; starting in en_US"));
    EXPECT_EQ(next->CurrentLanguage(), "en_US");
    // The fallback is also written to the store, so the following start asks for English directly
    // instead of failing on German again.
    EXPECT_EQ(prefs.getString("LangName"), "en_US");
    EXPECT_EQ(next->GetLocalizedValue("Hello"), "Hello");
    EXPECT_TRUE(LocalizationManager::IsReady());
}

TEST_F(Manager, MissingKeyFailsWithItsMessageAfterTheReadyLine) {
    prefs.setString("LangName", "en_US");
    LocalizationManager* m = manager({"ui"});
    // Captured only after the manager has loaded, so the ready line found below comes from the
    // failed lookup and not from the load.
    engine::LogCapture log;
    // A try block instead of EXPECT_THROW, because the exact message is compared and not just the
    // type.
    try {
        m->GetLocalizedValue("NoSuchKey");
        FAIL() << "a missing key must fail";
    } catch (const LocalizationError& err) {
        EXPECT_STREQ(err.what(), "Localized text with key \"NoSuchKey\" not found");
    }
    EXPECT_TRUE(log.contains("localizationManager.IsReady: True"));

    // The global lookup finds the scene's manager by its tag.
    EXPECT_EQ(LocalizedText::Global().Text("Music"), "Music");
    // The global lookup passes the same exception on, so its callers have to deal with a missing
    // key themselves.
    EXPECT_THROW(LocalizedText::Global().Text("NoSuchKey"), LocalizationError);
}

// The banner is given no manager and has to find the scene's one itself. Unlike GetLocalizedValue,
// Show lets no exception out for a missing key: it displays the key and logs the message, so a
// notice is still seen.
TEST_F(Manager, AlertBannerShowsTheTextOfItsKey) {
    prefs.setString("LangName", "ru_RU");
    manager({"ui"});
    auto* alert = world.createObject("Alert")->addComponent<tavelle::AlertTablo>();
    alert->Show("Music");
    EXPECT_EQ(alert->CurrentText(), "Музыка");
    engine::LogCapture log;
    alert->Show("NoSuchKey");
    EXPECT_EQ(alert->CurrentText(), "NoSuchKey") << "a missing key shows the key";
    EXPECT_TRUE(log.contains("Localized text with key \"NoSuchKey\" not found"));
}

// Global() must not hold on to a manager whose scene has gone. The first one is destroyed and a
// frame is run before the second wakes in Russian, so a remembered manager or table would show up
// as "Hello".
TEST_F(Manager, GlobalLookupFollowsTheSceneChange) {
    prefs.setString("LangName", "en_US");
    LocalizationManager* first = manager({"ui"});
    EXPECT_EQ(LocalizedText::Global().Text("Hello"), "Hello");
    world.destroy(first->gameObject());
    e.frame();
    prefs.setString("LangName", "ru_RU");
    manager({"ui"});
    EXPECT_EQ(LocalizedText::Global().Text("Hello"), "Привет");
}

// With no files there is nothing that can fail, so the load counts as completed even though this
// fixture has no de_DE folder. The event is raised here by a direct LoadLocalizedText, so it
// belongs to the load itself and not just to CurrentLanguage(code).
TEST_F(Manager, EmptyFileListStillSetsTheFlagAndRaisesTheEvent) {
    prefs.setString("LangName", "en_US");
    LocalizationManager* m = manager({});
    int raised = 0;
    m->OnLanguageChanged.Add([&] { ++raised; });
    EXPECT_TRUE(m->LoadLocalizedText("de_DE"));
    EXPECT_TRUE(m->localizedText.empty());
    EXPECT_TRUE(LocalizationManager::IsReady());
    EXPECT_EQ(raised, 1);
}

TEST_F(Manager, EmptyCodeLoadsNothingAndLeavesTheFlagAlone) {
    // A start with the empty code stored has no language to show: English.
    prefs.setString("LangName", "");
    LocalizationManager* m = manager({"ui"});
    EXPECT_EQ(m->CurrentLanguage(), "en_US");
    EXPECT_EQ(prefs.getString("LangName"), "en_US");
    // The English start has set the ready flag; it is cleared here so that the check below can
    // tell whether the empty code sets it.
    LocalizationManager::ResetProcessState();
    int raised = 0;
    m->OnLanguageChanged.Add([&] { ++raised; });
    EXPECT_FALSE(m->LoadLocalizedText(""));
    // The English texts are gone: a direct LoadLocalizedText empties the table and does not bring
    // the old one back on failure. CurrentLanguage(code) is the call that restores it.
    EXPECT_TRUE(m->localizedText.empty());
    EXPECT_FALSE(LocalizationManager::IsReady());
    EXPECT_EQ(raised, 0);
}

// Loads a, b and c in that order with only b at fault. Each case must log where the fault lies,
// keep what a gave, leave c unread, and neither set the flag nor raise the event.
TEST_F(Manager, ABrokenFileStopsTheLoadWhereItIs) {
    struct Case {
        const char* name;
        std::string second;  // the text of "b.json"; "" = no file
        const char* logged;
    };
    const Case cases[] = {
        {"missing file", "", "Localization/de_DE/b.json is missing"},
        {"not JSON", "{\"items\": [ {\"k\": \"B\", \"v\": \"b\"},\n  {\"k\": } ]}",
         "Localization/de_DE/b.json:2:"},
        {"no items", "{\"entries\": []}", "Localization/de_DE/b.json: no \"items\" array"},
        {"item without k", "{\"items\": [{\"v\": \"b\"}]}", "items[0] has no string \"k\""},
        {"item without v", "{\"items\": [{\"k\": \"B\"}]}", "items[0] (\"B\") has no string \"v\""},
        {"key twice across files", languageFile({{"B", "b"}, {"A", "again"}}),
         "items[1]: the key \"A\" is already defined"},
        {"not UTF-8", "{\"items\": [{\"k\": \"B\", \"v\": \"\xff\"}]}", "Localization/de_DE/b.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ready flag is static and would carry over from one case to the next.
        tavelle::LocalizationManager::ResetProcessState();
        e.write("Localization/de_DE/a.json", languageFile({{"A", "a"}}));
        // Removes the file of the previous case, or "missing file" could find one. Removing a file
        // that does not exist is no error.
        std::filesystem::remove(e.dataDir / "Localization/de_DE/b.json");
        if (!c.second.empty()) e.write("Localization/de_DE/b.json", c.second);
        e.write("Localization/de_DE/c.json", languageFile({{"C", "c"}}));
        // The empty code makes the manager start in English, where this fixture has no a, b or c.
        // That start fails as well, so the flag is still unset when the German load begins.
        prefs.setString("LangName", "");
        LocalizationManager* m = manager({"a", "b", "c"});
        int raised = 0;
        m->OnLanguageChanged.Add([&] { ++raised; });
        engine::LogCapture log;
        EXPECT_FALSE(m->LoadLocalizedText("de_DE"));
        EXPECT_TRUE(log.contains(c.logged)) << "log:\n" << ::testing::PrintToString(log.lines());
        EXPECT_TRUE(log.contains("loading de_DE stopped"));
        // A direct load leaves its partial table in place, so "A" can be read although the load
        // reported failure.
        EXPECT_EQ(m->GetLocalizedValue("A"), "a") << "keys read before the problem stay";
        EXPECT_FALSE(m->HasKey("C")) << "files after the problem are not read";
        EXPECT_FALSE(LocalizationManager::IsReady());
        EXPECT_EQ(raised, 0);
    }
}

// The flag means that some load has completed in this process, not that the latest one did. Code
// waiting on it is therefore not shut out again by a failed load.
TEST_F(Manager, ReadyFlagStaysSetThroughLaterFailures) {
    prefs.setString("LangName", "en_US");
    LocalizationManager* m = manager({"ui"});
    ASSERT_TRUE(LocalizationManager::IsReady());
    EXPECT_FALSE(m->LoadLocalizedText("xx_XX"));
    EXPECT_TRUE(LocalizationManager::IsReady());
}

TEST(LanguageFile, KeepsTextsExactlyAndIgnoresOtherMembers) {
    const std::string text =
        "{\"version\": 3, \"items\": [{\"k\": \"Brownie~0~1~TavelleHappy\", \"note\": [1, {}], "
        "\"v\": \"Line one\\nline two: \\\"quoted\\\" \\u00e9\"}]}";
    tavelle::LocalizedTable table;
    // The result is an optional error text, so false means success. ParseLocalizationDate below is
    // the other way round: it returns the parsed value, and false means failure.
    EXPECT_FALSE(tavelle::ReadLanguageFile(text, "t.json", table));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at("Brownie~0~1~TavelleHappy"), "Line one\nline two: \"quoted\" \xc3\xa9");
    auto date = tavelle::ParseLocalizationDate(text, "t.json");
    ASSERT_TRUE(date);
    ASSERT_EQ(date->items.size(), 1u);
    EXPECT_EQ(date->items[0].k, "Brownie~0~1~TavelleHappy");
}

TEST(LanguageFile, AcceptsAByteOrderMarkAndReportsAHugeNumberWithItsPlace) {
    tavelle::LocalizedTable table;
    EXPECT_FALSE(tavelle::ReadLanguageFile("\xEF\xBB\xBF{\"items\": [{\"k\": \"a\", \"v\": \"A\"}]}",
                                           "bom.json", table));
    EXPECT_EQ(table.at("a"), "A");
    EXPECT_TRUE(tavelle::ParseLocalizationDate("\xEF\xBB\xBF{\"items\": []}", "bom.json"));

    engine::LogCapture logs;
    std::optional<std::string> error;
    // The error must come back as text and not as an exception; the assignment sits inside the
    // macro so that the text can be examined afterwards.
    EXPECT_NO_THROW(error = tavelle::ReadLanguageFile(
                        "{\"items\": [\n{\"k\": \"a\", \"v\": \"A\", \"n\": 1e400}]}", "big.json", table));
    ASSERT_TRUE(error);
    // 1e400 is beyond the largest double, about 1.8e308, and fails the file even though "n" is a
    // member the reader otherwise ignores. The place counts from one: the number begins at column
    // 27 of the second line. In the next text the minus sign is at column 20.
    EXPECT_NE(error->find("big.json:2:27: the number 1e400 is too large"), std::string::npos) << *error;
    std::string dateError;
    EXPECT_FALSE(tavelle::ParseLocalizationDate("{\"items\": [], \"n\": -1e999}", "big.json", &dateError));
    EXPECT_NE(dateError.find("big.json:1:20"), std::string::npos) << dateError;
}

TEST(LanguageCodes, FontSlotsAreExactAndCaseSensitive) {
    for (std::string_view code : tavelle::LanguageCodes::kAll) {
        const bool asian = code == "Ja_JP" || code == "ko_KR" || code == "ZH_CN";
        EXPECT_EQ(tavelle::LanguageCodes::UsesLatinFont(code), !asian) << code;
        EXPECT_EQ(tavelle::LanguageCodes::IsAsian(code), asian) << code;
    }
    // UsesLatinFont is not simply the opposite of IsAsian: a code outside the known list gets
    // false here too. "zh_CN" and "EN_US" differ from known codes only in case.
    for (const char* other : {"", "ja_JP", "zh_CN", "EN_US", "pt_BR"})
        EXPECT_FALSE(tavelle::LanguageCodes::UsesLatinFont(other)) << other;
}

// The shipped interface files: every language loads, and each language's
// button label reads the same in every language.
struct ShippedLanguages : l10ntest::LocalizationTest {
    // Passing a data root makes the engine read the project's own files instead of language files
    // written by a test.
    ShippedLanguages() : LocalizationTest(TAVELLE_SOURCE_DIR "/data") {}
};

// The English texts are taken first as the reference. A language's own name must then stay the
// same in every table, while the word for settings must differ from English, which catches a file
// copied but not translated. A language that shares the English word would need another key here.
TEST_F(ShippedLanguages, EveryLanguageLoadsItsInterfaceTexts) {
    prefs.setString("LangName", "en_US");
    LocalizationManager* m = manager({"interface"});
    const std::string japanese = m->GetLocalizedValue("LanguageName_Ja_JP");
    const std::string settings = m->GetLocalizedValue("Settings");
    for (std::string_view code : tavelle::LanguageCodes::kAll) {
        SCOPED_TRACE(std::string(code));
        ASSERT_TRUE(m->LoadLocalizedText(std::string(code)));
        EXPECT_EQ(m->GetLocalizedValue("LanguageName_Ja_JP"), japanese);
        EXPECT_FALSE(m->GetLocalizedValue("NotMoney").empty());
        if (code != "en_US") {
            EXPECT_NE(m->GetLocalizedValue("Settings"), settings);
        }
    }
}

}  // namespace

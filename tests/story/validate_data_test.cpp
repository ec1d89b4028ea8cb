// `tavelle --validate` on small data folders: the game's own files (the
// story, every language) are checked besides the scenes, and a folder that
// is not the game's data fails.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../engine/core_fixture.h"
#include "core/class_reset.h"
#include "engine/app/validate.h"
#include "shell/localization/language_codes.h"

namespace {

std::string shippedOrders() {
    std::ifstream in(TAVELLE_SOURCE_DIR "/data/PotionsOrders/Orders.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A data folder with one empty scene, a good story and a good file per language.
void writeSoundFolder(enginetest::CoreEngine& e) {
    e.write("Scenes/Empty.json", R"({"roots": []})");
    e.write("PotionsOrders/Orders.json", shippedOrders());
    for (std::string_view code : tavelle::LanguageCodes::kAll)
        e.write("Localization/" + std::string(code) + "/interface.json",
                R"({"items": [{"k": "Yes", "v": "yes"}]})");
}

std::string validate(enginetest::CoreEngine& e, bool& ok) {
    std::ostringstream out;
    ok = engine::validateData(*e, out);
    tavelle::ResetAllClassFields();
    return out.str();
}

TEST(ValidateData, ChecksTheStoryAndEveryLanguageAndRefusesAFolderWithoutScenes) {
    struct Case {
        const char* name;
        const char* file;  // written over the sound folder ("" writes nothing)
        const char* text;
        bool passes;
        const char* says;
    };
    const Case cases[] = {
        {"a sound folder", "", "", true, "Localization/ZH_CN: ok"},
        {"a damaged story", "PotionsOrders/Orders.json", R"({"x": 1e400})", false,
         "PotionsOrders/Orders.json: "},
        {"a damaged language", "Localization/de_DE/interface.json", R"({"items": [)", false,
         "Localization/de_DE: Localization/de_DE/interface.json"},
        // A file only the reference language has is missing in the others.
        {"a missing language file", "Localization/en_US/extra.json",
         R"({"items": [{"k": "Extra", "v": "x"}]})", false,
         "Localization/ko_KR: Localization/ko_KR/extra.json cannot be read"},
    };
    for (const Case& c : cases) {
        enginetest::CoreEngine e{"validate"};
        writeSoundFolder(e);
        if (std::string(c.file).size()) e.write(c.file, c.text);
        bool ok = false;
        const std::string report = validate(e, ok);
        EXPECT_EQ(ok, c.passes) << c.name << "\n" << report;
        EXPECT_NE(report.find(c.says), std::string::npos) << c.name << "\n" << report;
    }

    enginetest::CoreEngine empty{"validate-empty"};
    bool ok = true;
    const std::string report = validate(empty, ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(report.find("no scenes here"), std::string::npos) << report;
}

}  // namespace

// `tavelle --validate` reads every language file of every language the way
// the localization manager does: the files of the reference language, in
// each language folder, into one table per language (so a key repeated
// across files is caught too).
#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/validate.h"
#include "shell/localization/language_codes.h"
#include "shell/localization/localization_date.h"

namespace tavelle {
namespace {

int checkLanguages(engine::Engine& engine, std::ostream& out) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    const fs::path reference = fs::path(engine.data().root()) / "Localization" /
                               std::string(LanguageCodes::kReference);
    for (auto& entry : fs::directory_iterator(reference, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path().stem().string());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        out << "Localization/" << LanguageCodes::kReference << ": no language files\n";
        return 1;
    }
    int problems = 0;
    for (std::string_view code : LanguageCodes::kAll) {
        LocalizedTable table;
        std::string result = "ok";
        for (const std::string& name : files) {
            const std::string path = "Localization/" + std::string(code) + "/" + name + ".json";
            const std::optional<std::string> text = engine.data().read(path);
            if (!text) {
                result = path + " cannot be read";
                break;
            }
            if (std::optional<std::string> error = ReadLanguageFile(*text, path, table)) {
                result = *error;
                break;
            }
        }
        out << "Localization/" << code << ": " << result << "\n";
        if (result != "ok") ++problems;
    }
    return problems;
}

}  // namespace
}  // namespace tavelle

ENGINE_DATA_CHECK("languages", tavelle::checkLanguages)

#pragma once
// The text table of the current interface language. One manager per scene,
// found by the scene tag "LocalizationManager"; when its object is created
// it reads "LangName" (fallback "ru_RU") and loads that language's files:
// Localization/<code>/<name>.json for every name of `filesNames`, in order.
//
// The fonts are font asset names set in the scene; only `Ru` (Latin and
// Cyrillic) and `Zh` (Chinese, Japanese, Korean) are ever chosen. They are
// copied into class-wide slots when a manager is created, so the font rule
// works without an instance.
//
// The current language lives under "LangName". The font choice and the 3D
// text sizing follow "LangName" as well.
//
// A language whose files cannot be loaded never leaves blank labels: a
// switch to it keeps the previous language, and a start with it stored
// falls back to English.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "shell/localization/change_lang_event.h"
#include "shell/localization/localization_date.h"

namespace tavelle {

// A failed lookup; what() is the message shown to developers.
class LocalizationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LocalizationManager : public engine::Component {
public:
    std::string Ua, Ru, Eng, Es, It, Fr, De, Ja, Ko, Zh, DEF;
    std::vector<std::string> filesNames;
    std::string currentLanguage;
    LocalizedTable localizedText;
    ChangeLangEvent OnLanguageChanged;

    // Process-wide.
    static inline std::string Uas, Rus, Engs, Ess, Its, Frs, Des, Jas, Kos, Zhs, DEFs;
    static inline bool isReady = false;

    static void describe(engine::TypeBuilder<LocalizationManager>& t) {
        t.field("Ua", &LocalizationManager::Ua)
            .field("Ru", &LocalizationManager::Ru)
            .field("Eng", &LocalizationManager::Eng)
            .field("Es", &LocalizationManager::Es)
            .field("It", &LocalizationManager::It)
            .field("Fr", &LocalizationManager::Fr)
            .field("De", &LocalizationManager::De)
            .field("Ja", &LocalizationManager::Ja)
            .field("Ko", &LocalizationManager::Ko)
            .field("Zh", &LocalizationManager::Zh)
            .field("DEF", &LocalizationManager::DEF)
            .field("filesNames", &LocalizationManager::filesNames);
    }

    // Creation: copy the fonts, read "LangName" (fallback "ru_RU"), load.
    void awake() override;

    // Rebuilds the table. True when every file loaded (the ready flag is set
    // and OnLanguageChanged raised); false for the empty code (nothing
    // loaded) or when a file failed (logged; the keys read before it stay).
    [[nodiscard]] bool LoadLocalizedText(const std::string& langName);
    // The text of `key`; throws LocalizationError when the table lacks it.
    const std::string& GetLocalizedValue(std::string_view key) const;
    bool HasKey(std::string_view key) const { return localizedText.find(key) != localizedText.end(); }
    // The font for the current language (needs no instance).
    static std::string GetFontLocalized();

    const std::string& CurrentLanguage() const { return currentLanguage; }
    // Switches language: stores the code under "LangName", reads it back,
    // loads it (subscribed texts refresh) and refreshes the supporters' list.
    // When the language's files cannot be loaded, the previous language, its
    // texts and its stored code stay, and the result is false.
    bool CurrentLanguage(const std::string& code);
    static bool IsReady() { return isReady; }

    // The manager of the scene (the object tagged "LocalizationManager"), or null.
    static LocalizationManager* Find(engine::World& world);
    // The supporters' list refresh run after a language switch (until that
    // list exists, nothing).
    static void SetSupportersRefresh(std::function<void()> fn);
    // Back to the state of a fresh process (engine shutdown, tests).
    static void ResetProcessState();

    static constexpr const char* kTag = "LocalizationManager";
    // Loaded at start when the stored language's files cannot be read.
    static constexpr const char* kFallbackLanguage = "en_US";

private:
    engine::Engine* runningEngine() const;
};

}  // namespace tavelle

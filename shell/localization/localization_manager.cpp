/*
 * Holds the key-to-text table of the current language for one scene's manager, along with the font
 * names the whole process shares. awake() publishes the fonts, takes the stored code and loads its
 * files, with English as the second try. CurrentLanguage(code) goes through the same loader but
 * sets the old table aside first, so that a failed load can be undone. Listeners are told at the
 * end of a successful load, when table and stored code already agree. The static slots outlive a
 * manager and are cleared by an engine shutdown hook.
 */
#include "shell/localization/localization_manager.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "shell/localization/language_codes.h"

namespace tavelle {
namespace {

std::function<void()>& supportersRefresh() {
    static std::function<void()> fn;
    return fn;
}

// The engine whose shutdown resets the process-wide state.
engine::Engine* hookedEngine = nullptr;

}  // namespace

ENGINE_COMPONENT(LocalizationManager, "LocalizationManager")

engine::Engine* LocalizationManager::runningEngine() const {
    // The component's own engine comes first, then the attached game's. Callers must handle null,
    // which means no preferences and no data files.
    if (engine::Engine* e = engine()) return e;
    return Game::attached() ? &Game::engine() : nullptr;
}

void LocalizationManager::awake() {
    // The fonts must be in their slots before the load below: a successful load raises
    // OnLanguageChanged, and a listener may ask GetFontLocalized for Rus or Zhs at once.
    Uas = Ua, Rus = Ru, Engs = Eng, Ess = Es, Its = It, Frs = Fr, Des = De, Jas = Ja, Kos = Ko, Zhs = Zh,
    DEFs = DEF;
    engine::Engine* e = runningEngine();
    // One hook per engine is enough: a second manager under the same engine finds its pointer here
    // and adds none.
    if (e && hookedEngine != e) {
        hookedEngine = e;
        e->addShutdownHook([] { ResetProcessState(); });
    }
    currentLanguage = e ? e->prefs().getString("LangName", "ru_RU") : "ru_RU";
    // The load runs first in this test. Startup ends here if it worked, if English itself was the
    // language that failed, or if there is no engine to read from.
    if (LoadLocalizedText(currentLanguage) || currentLanguage == kFallbackLanguage || !e) return;
    // The stored language cannot be read: a screen of blank labels would
    // leave the player no way back, so the game starts in English and the
    // store says so (the language screen then marks English).
    engine::logFailure("localization: the stored language \"" + currentLanguage +
                       "\" cannot be loaded; starting in " + kFallbackLanguage + " instead");
    // Stored before the second load, because labels refreshed by that load choose their font from
    // "LangName", not from currentLanguage.
    e->prefs().setString("LangName", kFallbackLanguage);
    currentLanguage = kFallbackLanguage;
    if (!LoadLocalizedText(currentLanguage))
        engine::log("localization: " + std::string(kFallbackLanguage) +
                    " cannot be loaded either; the texts stay empty");
}

bool LocalizationManager::LoadLocalizedText(const std::string& langName) {
    engine::log("LoadLocalizedText: " + langName);
    // The table must start empty: ReadLanguageFile rejects a key it already holds, so leftovers of
    // the old language would stop the first file.
    localizedText = LocalizedTable();
    engine::Engine* e = runningEngine();
    for (const std::string& name : filesNames) {
        engine::log(name);
        if (langName.empty()) return false;
        const std::string path = "Localization/" + langName + "/" + name + ".json";
        std::optional<std::string> bytes = e ? e->data().read(path) : std::nullopt;
        if (!bytes) {
            engine::logFailure("localization: " + path + " is missing or unreadable; loading " + langName +
                               " stopped with " + std::to_string(localizedText.size()) + " texts");
            return false;
        }
        // A guess of one text per 64 bytes, so a 6400-byte file makes room for 100 more. A wrong
        // guess costs some rehashing or spare buckets, nothing else.
        localizedText.reserve(localizedText.size() + bytes->size() / 64);
        if (auto error = ReadLanguageFile(*bytes, path, localizedText)) {
            engine::logFailure("localization: " + *error + "; loading " + langName + " stopped with " +
                               std::to_string(localizedText.size()) + " texts");
            return false;
        }
    }
    // Reached after the last file. A failed load does not clear the flag, so it still holds when a
    // switch is rolled back to the old table.
    isReady = true;
    // Labels draw their fonts' fallback glyphs by the interface language.
    if (e)
        if (auto* rs = e->system<engine::RenderSystem>()) rs->setLanguage(langName);
    // Raised last, since listeners look up their texts during the call and need the complete
    // table.
    if (OnLanguageChanged.HasSubscribers()) OnLanguageChanged.Raise();
    return true;
}

const std::string& LocalizationManager::GetLocalizedValue(std::string_view key) const {
    // The returned reference points into the table, so copy the text if it must outlive a language
    // switch.
    if (auto it = localizedText.find(key); it != localizedText.end()) return it->second;
    engine::log(std::string("localizationManager.IsReady: ") + (isReady ? "True" : "False"));
    std::string message = "Localized text with key \"" + std::string(key) + "\" not found";
    engine::log(message + " (language \"" + currentLanguage + "\")");
    throw LocalizationError(message);
}

std::string LocalizationManager::GetFontLocalized() {
    // Being static, this reads the stored code instead of an instance's currentLanguage. A switch
    // therefore has to store its code before it loads.
    const std::string code = Game::attached() ? Game::prefs().getString("LangName") : std::string();
    return LanguageCodes::UsesLatinFont(code) ? Rus : Zhs;
}

bool LocalizationManager::CurrentLanguage(const std::string& code) {
    engine::Engine* e = runningEngine();
    const std::string previousLanguage = currentLanguage;
    const std::string previousStored = e ? e->prefs().getString("LangName") : std::string();
    // Moved, not copied, as the loader replaces the table anyway. Until the load ends, this local
    // is the sole copy of the working texts.
    LocalizedTable previousTable = std::move(localizedText);
    if (e) {
        e->prefs().setString("LangName", code);
        currentLanguage = e->prefs().getString("LangName");
    } else {
        currentLanguage = code;
    }
    if (!LoadLocalizedText(currentLanguage)) {
        // A damaged or missing file: keep the language that works, its texts
        // and its stored code, so the labels and the next start stay readable.
        engine::log("localization: cannot switch to \"" + code + "\"; keeping \"" + previousLanguage + "\"");
        // Drops whatever the failed load had read. No event was raised on that path, so labels
        // still show the old words and need no refresh.
        localizedText = std::move(previousTable);
        currentLanguage = previousLanguage;
        if (e) e->prefs().setString("LangName", previousStored);
        return false;
    }
    if (auto& refresh = supportersRefresh()) refresh();
    return true;
}

LocalizationManager* LocalizationManager::Find(engine::World& world) {
    // A tagged object without the component is skipped; the first one that has it wins.
    for (engine::GameObject* o : world.findAllWithTag(kTag))
        if (auto* m = o->getComponent<LocalizationManager>()) return m;
    return nullptr;
}

void LocalizationManager::SetSupportersRefresh(std::function<void()> fn) {
    supportersRefresh() = std::move(fn);
}

void LocalizationManager::ResetProcessState() {
    isReady = false;
    Uas = Rus = Engs = Ess = Its = Frs = Des = Jas = Kos = Zhs = DEFs = std::string();
    // Forgetting the engine lets the next one add its own hook, even if it is created at the same
    // address.
    hookedEngine = nullptr;
}

}  // namespace tavelle

TAVELLE_CLASS_RESET(tavelle::LocalizationManager, &tavelle::LocalizationManager::ResetProcessState)

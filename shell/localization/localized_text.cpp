/*
 * Shows the text of a key on an interface label or, when that is absent or fails, on a 3D text.
 * awake() finds the manager and label and subscribes, start() applies the first text, each
 * language change applies it again, and onDestroy() unsubscribes. Scripts use the same class
 * through Global(), which has no object and finds its manager through the running game. Failed
 * lookups travel as exceptions, which UpdateText and alertText catch.
 */
#include "shell/localization/localized_text.h"

#include <memory>

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "shell/alert_tablo.h"
#include "shell/localization/language_codes.h"

namespace tavelle {
namespace {

// The alert banner's texts come from the global lookup; a missing key
// (logged by the lookup) shows the key itself.
std::string alertText(const std::string& key) {
    try {
        return LocalizedText::Global().Text(key);
    } catch (const std::exception&) {
        return key;
    }
}
// The comma expression installs alertText during static initialisation; the bool exists just to
// carry that side effect.
[[maybe_unused]] const bool kAlertLookup = (AlertTablo::lookup = &alertText, true);

// 3D texts in Chinese, Japanese and Korean are drawn at 90 / 0.03 scale
// against 220 / 0.015 for every other language: 9/11 of the designed height.
constexpr float kAsianWorldTextFactor = (90.f * 0.03f) / (220.f * 0.015f);

}  // namespace

ENGINE_COMPONENT(LocalizedText, "LocalizedText")
ENGINE_OPERATION(LocalizedText, "UpdateText", &LocalizedText::UpdateText)

int LocalizedText::AsiaFontSize(int originalSize) {
    return static_cast<int>(static_cast<float>(originalSize) * kAsiaFontFactor);
}

LocalizedText& LocalizedText::Global() {
    static LocalizedText* global = new LocalizedText();  // lives as long as the process
    return *global;
}

LocalizationManager* LocalizedText::resolveManager(bool logWhenFound) {
    if (LocalizationManager* m = localizationManager.get()) return m;
    // An instance on an object searches its own world. Global() has no object and takes the game's
    // world, or none when no game is attached.
    engine::World* w = gameObject() ? &world() : Game::attached() ? &Game::engine().world() : nullptr;
    LocalizationManager* m = w ? LocalizationManager::Find(*w) : nullptr;
    // A null result is stored too, so the next call searches again and finds a manager created
    // later.
    localizationManager.reset(m);
    if (m && logWhenFound) engine::log(m->gameObject()->name());
    return m;
}

void LocalizedText::resolve() {
    resolveManager(false);
    if (!text) text.reset(getComponent<engine::TextLabel>());
}

void LocalizedText::awake() {
    resolve();
    if (LocalizationManager* m = localizationManager.get()) {
        // Kept apart from localizationManager, which resolveManager can point elsewhere later: the
        // subscription number is valid just for the manager that issued it.
        subscribedTo_.reset(m);
        // The callback holds a reference instead of a bare this, so it can test that the text is
        // still there before using it.
        engine::Ref<LocalizedText> self(this);
        subscription_ = m->OnLanguageChanged.Add([self] {
            if (LocalizedText* t = self.get()) t->UpdateText();
        });
    }
    if (engine::TextLabel* label = text.get()) {
        // Read before the first UpdateText can change maxSize. Read later, a label already reduced
        // from 40 to 29 would pass for a design of 29.
        originalFontSize = label->maxSize;
        asiaFontSize = AsiaFontSize(originalFontSize);
    }
}

void LocalizedText::start() { UpdateText(); }

void LocalizedText::onDestroy() {
    if (LocalizationManager* m = subscribedTo_.get()) m->OnLanguageChanged.Remove(subscription_);
    subscribedTo_.reset();
}

void LocalizedText::UpdateText() {
    engine::GameObject* object = gameObject();
    if (!object || isDestroyed() || object->isPendingDestroy()) return;
    resolve();
    // The interface label.
    if (engine::TextLabel* label = text.get()) {
        try {
            // Font and size are applied before the lookup can throw, so a missing key still
            // changes the font while the old words stay.
            const std::string font = LocalizationManager::GetFontLocalized();
            if (!font.empty()) label->font = font;
            // Tests the label's font, not the returned name, so an empty name lets the font set in
            // the scene decide. Other fonts leave the size alone.
            if (label->font == "Arial") label->maxSize = asiaFontSize;
            else if (label->font == "Roman" || label->font == "Cirilic6") label->maxSize = originalFontSize;
            LocalizationManager* m = localizationManager.get();
            if (!m) throw LocalizationError("no LocalizationManager in the scene");
            label->text = m->GetLocalizedValue(key);
            return;
        } catch (const std::exception& e) {
            engine::log("localization: \"" + object->path() + "\" keeps its text: " + e.what());
        }
    }
    // The 3D text; without one nothing is shown.
    try {
        textMesh.reset(getComponent<engine::WorldText>());
        engine::WorldText* mesh = textMesh.get();
        LocalizationManager* m = localizationManager.get();
        if (!mesh || !m) return;
        // The designed size is taken once and each update scales from it. A design of 1.1 becomes
        // 0.9 in an Asian language; scaling the current size again would shrink it to about 0.74.
        if (designedCharacterSize_ <= 0.f) designedCharacterSize_ = mesh->characterSize;
        const bool asian = Game::attached() && LanguageCodes::IsAsian(Game::prefs().getString("LangName"));
        mesh->characterSize = designedCharacterSize_ * (asian ? kAsianWorldTextFactor : 1.f);
        // Cleared first, so a failed lookup leaves the 3D text empty, whereas a label keeps its
        // old words.
        mesh->text.clear();
        mesh->text = m->GetLocalizedValue(key);
    } catch (const std::exception&) {
    }
}

std::string LocalizedText::Text(std::string_view key) {
    LocalizationManager* m = resolveManager(false);
    if (!m) {
        const std::string message = "Localized text with key \"" + std::string(key) +
                                    "\" not found: no LocalizationManager in the scene";
        engine::log(message);
        // The same error type as a missing key, so one catch covers both cases.
        throw LocalizationError(message);
    }
    return m->GetLocalizedValue(key);
}

std::string LocalizedText::Text() {
    resolveManager(true);
    return LocalizationManager::GetFontLocalized();
}

}  // namespace tavelle

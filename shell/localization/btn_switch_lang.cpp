#include "shell/localization/btn_switch_lang.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "shell/localization/language_codes.h"
#include "shell/refused_tap.h"
#include "shell/volume_value.h"

namespace tavelle {
namespace {

// Reference pixels of the shake of a language button that cannot switch.
constexpr float kLanguageShake = 9.f;

}  // namespace

ENGINE_COMPONENT(BtnSwitchLang, "BtnSwitchLang")
ENGINE_OPERATION(BtnSwitchLang, "OnButtonClick", &BtnSwitchLang::OnButtonClick)

LocalizationManager* BtnSwitchLang::manager() {
    // Searches the world only when no manager is held, then keeps the result for later calls.
    if (!localizationManager) localizationManager.reset(LocalizationManager::Find(world()));
    return localizationManager.get();
}

void BtnSwitchLang::awake() {
    if (!LanguageCodes::IsKnown(gameObject()->name()))
        engine::log("localization: language button \"" + gameObject()->path() +
                    "\" is not named with a language code");
}

void BtnSwitchLang::onEnable() {
    // Attachment is tested first because the preferences are read through Game. The check runs on
    // each enable, for as long as TuterCheck stays 0.
    if (!Game::attached() || Game::prefs().getInt("TuterCheck") != 0) return;
    if (LocalizationManager* m = manager()) m->CurrentLanguage("en_US");
    else engine::log("localization: no LocalizationManager for \"" + gameObject()->path() + "\"");
}

void BtnSwitchLang::OnButtonClick() {
    VolumeValue::PlaySFX("little_click");
    if (LocalizationManager* m = manager()) {
        // A language whose files are damaged or missing: the current one stays, and the player is told.
        if (!m->CurrentLanguage(gameObject()->name())) {
            RefusedTap::Shake(*gameObject(), kLanguageShake);
            RefusedTap::Refuse(nullptr, "LanguageUnavailable");
        }
    } else engine::log("localization: no LocalizationManager for \"" + gameObject()->path() + "\"");
}

}  // namespace tavelle

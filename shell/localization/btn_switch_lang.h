#pragma once
// A language button of the settings screen. Its object is named with the
// language code it selects ("de_DE", "Ja_JP"...). Pressing it plays
// "little_click" and switches the language. On a fresh game ("TuterCheck"
// 0) the first time a language button shows, English is chosen.
//
//   { "type": "Button" }, { "type": "BtnSwitchLang" },
//   { "type": "ClickBinding", "operation": "OnButtonClick" }
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "shell/localization/localization_manager.h"

namespace tavelle {

class BtnSwitchLang : public engine::Component {
public:
    engine::Ref<LocalizationManager> localizationManager;

    static void describe(engine::TypeBuilder<BtnSwitchLang>& t) {
        t.field("localizationManager", &BtnSwitchLang::localizationManager);
    }

    void awake() override;
    void onEnable() override;
    // Bound to the button in the scene (operation "OnButtonClick").
    void OnButtonClick();

private:
    LocalizationManager* manager();
};

}  // namespace tavelle

#pragma once
// A language button of the settings screen. Its object is named with the
// language code it selects ("de_DE", "Ja_JP"...). Pressing it plays
// "little_click" and switches the language. On a fresh game ("TuterCheck"
// 0) the first time a language button shows, English is chosen.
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
    void onDestroy() override;
    // Bound to the button on the same object.
    void OnButtonClick();

private:
    LocalizationManager* manager();
    int listener_ = 0;
};

}  // namespace tavelle

#pragma once
// A text whose words come from the language table: on an object with an
// interface label (or a 3D world text) it shows the text of `key` in the
// current language, in that language's font, and follows every language
// switch of its manager.
//
// Best fit: the label's designed maximum size is `originalFontSize`; with
// the CJK font ("Arial") the maximum drops to `asiaFontSize`, 0.727272 of
// it, because those glyphs are wider for the same size.
//
// The global lookup: LocalizedText::Global() is one more instance without
// a scene object, created on first use; every script reads its texts through
// it (it is what PoolObjects.localizedText refers to):
//
//   std::string s = LocalizedText::Global().Text("NotMoney");
#include <string>
#include <string_view>

#include "engine/render/world_text.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/text_label.h"
#include "shell/localization/localization_manager.h"

namespace tavelle {

class LocalizedText : public engine::Component {
public:
    int originalFontSize = 0;
    int asiaFontSize = 0;
    std::string key;
    engine::Ref<LocalizationManager> localizationManager;
    engine::Ref<engine::TextLabel> text;
    engine::Ref<engine::WorldText> textMesh;

    static void describe(engine::TypeBuilder<LocalizedText>& t) {
        t.field("key", &LocalizedText::key)
            .field("localizationManager", &LocalizedText::localizationManager)
            .field("text", &LocalizedText::text)
            .field("textMesh", &LocalizedText::textMesh);
    }

    // The factor of the reduced best-fit size, and the rule itself
    // (truncated toward zero: 100 gives 72).
    static constexpr float kAsiaFontFactor = 0.727272f;
    static int AsiaFontSize(int originalSize);

    // The process-wide lookup instance (no scene object).
    static LocalizedText& Global();

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Re-applies font and text (called on every language change).
    virtual void UpdateText();
    // The text of `key` in the current language; throws LocalizationError
    // when the table lacks it (or no manager is in the scene).
    std::string Text(std::string_view key);
    // The font for the current language.
    std::string Text();

private:
    LocalizationManager* resolveManager(bool logWhenFound);
    void resolve();

    engine::Ref<LocalizationManager> subscribedTo_;
    int subscription_ = 0;
    float designedCharacterSize_ = 0.f;
};

}  // namespace tavelle

#pragma once
// The alert banner: shows a short message for 2.5 s.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class AlertTablo : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;  // the banner (shown while a message is up)
    engine::Ref<engine::GameObject> text;   // its label

    static void describe(engine::TypeBuilder<AlertTablo>& t) {
        t.field("panel", &AlertTablo::panel).field("text", &AlertTablo::text);
    }

    // The localized text of `key`.
    void Show(const std::string& key);
    // A literal text.
    void ShowText(const std::string& message);
    const std::string& CurrentText() const { return current_; }
    // The text shown now ("" once the banner has hidden itself).
    const std::string& GetCurentText() const { return current_; }

    // Looks up a key's text in the current language; set by the localization
    // module when it starts (until then the key itself is shown).
    static inline std::string (*lookup)(const std::string& key) = nullptr;

private:
    std::string current_;
};

}  // namespace tavelle

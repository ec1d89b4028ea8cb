#pragma once
// The alert banner: shows a message long enough to be read (longer texts
// stay up longer, within a floor and a cap).
#include <string>
#include <string_view>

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

    // A short refusal stays up this long at least; a long text at most kMaxSeconds.
    static constexpr double kMinSeconds = 2.5;
    static constexpr double kMaxSeconds = 8.0;
    // Seconds a text stays on screen: a moment to notice the banner plus a
    // reading pace of about 15 letters a second (counted in characters, not
    // bytes, so Cyrillic or Japanese texts are not given double time).
    static double DisplaySeconds(std::string_view message);

    // The localized text of `key`.
    void Show(const std::string& key);
    // A literal text.
    void ShowText(const std::string& message);
    // Puts the banner away at once.
    void Hide();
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

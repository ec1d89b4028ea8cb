/*
 * Fills interface objects from code and holds the small text helpers that go with it. The setters
 * accept a null object and do nothing, so callers can pass unset references straight in. Text
 * lookups turn the exception of a missing key into a usable return value, and the parsers report
 * bad input through their result instead of throwing.
 */
#include "story/letters_ui.h"

#include <charconv>
#include <exception>

#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "shell/closer_all_colider.h"
#include "shell/hide_all_buttons.h"
#include "shell/localization/localization_manager.h"
#include "shell/localization/localized_text.h"
#include "shell/ui_buttons_controller.h"

namespace tavelle {

void SetPicture(engine::GameObject* o, const std::string& sprite, const std::string& where) {
    if (!o) return;
    auto* image = o->getComponent<engine::Image>();
    if (!image) {
        engine::log(where + ": " + o->path() + " has no image for \"" + sprite + "\"");
        return;
    }
    image->sprite = sprite;
}

void SetTint(engine::GameObject* o, const glm::vec4& color) {
    if (!o) return;
    // A missing Image is passed over silently here, unlike in SetPicture.
    if (auto* image = o->getComponent<engine::Image>()) image->color = color;
}

void SetLabel(engine::GameObject* o, const std::string& text) {
    if (!o) return;
    auto* label = o->getComponent<engine::TextLabel>();
    if (!label) return;
    label->text = text;
    const std::string font = LocalizationManager::GetFontLocalized();
    // An empty font name keeps the font the label already has.
    if (!font.empty()) label->font = font;
}

std::string TextOf(const std::string& key, const std::string& where) {
    try {
        return PoolObjects::localizedText().Text(key);
    } catch (const std::exception& e) {
        engine::log(where + ": no text for \"" + key + "\" (" + e.what() + ")");
        return key;
    }
}

std::string TextIfAny(const std::string& key) {
    try {
        return PoolObjects::localizedText().Text(key);
    } catch (const std::exception&) {
        return {};
    }
}

// Signs other than a leading minus, spaces, trailing characters and numbers too large for int all
// give the fallback: "-5" is -5, but "+5", " 5" and "5g" are not accepted.
int ParseInt(const std::string& s, int fallback) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return fallback;
    return v;
}

void GiveButtonsBack() {
    CloserAllColider::ColseAllButtonsStatic(true);
    // The bar and its HideAllButtons are optional; without them only the first call takes effect.
    if (UiButtonsController* bar = PoolObjects::uiButton.get())
        if (auto* h = bar->gameObject()->getComponent<HideAllButtons>()) {
            h->CloseAllButtons(true);
            h->CloseAllParantButtons(true);
        }
}

// Returns one part more than there are separators, keeping empty ones: "a~~b" gives "a", "" and
// "b", and an empty text gives one empty part. Callers can therefore test the number of parts to
// spot a damaged record.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace tavelle

/*
 * Copies the current language's font name to a 3D text in start(), without subscribing to later
 * switches.
 */
#include "shell/localization/set_fonts.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace tavelle {

ENGINE_COMPONENT(SetFonts, "SetFonts")

void SetFonts::start() {
    auto* mesh = getComponent<engine::WorldText>();
    if (!mesh)
        return engine::log("localization: SetFonts on \"" + gameObject()->path() + "\" has no 3D text");
    LocalizedText* source = localizedText.get();
    const std::string font = source ? source->Text() : LocalizedText::Global().Text();
    // An empty name keeps the font already set.
    if (!font.empty()) mesh->font = font;
}

}  // namespace tavelle

#pragma once
// Gives the 3D text of its object the font of the current language (the
// font rule of `localizedText`), on the first frame.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "shell/localization/localized_text.h"

namespace tavelle {

class SetFonts : public engine::Component {
public:
    engine::Ref<LocalizedText> localizedText;

    static void describe(engine::TypeBuilder<SetFonts>& t) {
        t.field("localizedText", &SetFonts::localizedText);
    }

    void start() override;
};

}  // namespace tavelle

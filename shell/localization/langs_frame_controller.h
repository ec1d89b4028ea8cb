#pragma once
// The highlight frame of a language button (the button's first child): shown
// when the button's code is the current language ("LangName", fallback
// "en_US"). Pressing the button moves the highlight to it.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LangsInfoLoader;

class LangsFrameController : public engine::Component {
public:
    engine::Ref<LangsInfoLoader> loader;  // held, not used
    std::vector<engine::Ref<engine::GameObject>> _frames;

    static void describe(engine::TypeBuilder<LangsFrameController>& t);

    void onEnable() override;
    // Bound to the button in the scene (operation "Reload"): hide every
    // frame, show our own.
    void Reload();
};

}  // namespace tavelle

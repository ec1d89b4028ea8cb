/*
 * Fades single images through their alpha, but switches button groups as whole objects. Both paths
 * hold references across frames or a delay and test them before use. Hiding groups acts at once;
 * showing them waits a second.
 */
#include "shell/hide_all_buttons.h"

#include <algorithm>

#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace tavelle {

void HideAllButtons::CloseAllButtons(bool sw) {
    // Two fades running together would write opposite alphas to the same images.
    stopAllRoutines();
    startRoutine(fade(sw));
}

engine::Routine HideAllButtons::fade(bool show) {
    std::vector<engine::Ref<engine::Image>> images;
    for (engine::GameObject* o : world().findAllWithTag("Button"))
        if (auto* img = o->getComponent<engine::Image>()) {
            images.emplace_back(img);
            // Enabled before the fade, since a disabled image would not show it.
            if (show) img->setEnabled(true);
        }
    double t = 0;
    for (;;) {
        // Capped so that the last step lands exactly on the end value: 0.98 plus 0.05 gives 1.
        t = std::min(1.0, t + world().time().deltaTime);
        const float a = static_cast<float>(show ? t : 1.0 - t);
        // Colour is written along with alpha, so a tint on the image is replaced by white.
        for (auto& img : images)
            if (img) img->color = glm::vec4(1.f, 1.f, 1.f, a);
        if (t >= 1.0) break;
        co_await engine::nextFrame();
    }
    if (!show)
        for (auto& img : images)
            if (img) img->setEnabled(false);
}

void HideAllButtons::CloseAllParantButtons(bool sw) {
    _sw = sw;
    auto groups = world().findAllWithTag("ParantButton");
    if (!sw) {
        for (engine::GameObject* g : groups)
            if (g->childCount() > 0) g->child(0)->setActive(false);
        return;
    }
    std::vector<engine::Ref<engine::GameObject>> refs(groups.begin(), groups.end());
    invoke("ShowGroups", 1.0, [this, refs] {
        // Read when the delay ends, so a hide requested within that second wins over this show.
        if (!_sw) return;
        for (auto& g : refs)
            if (g && g->childCount() > 0) g->child(0)->setActive(true);
    });
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::HideAllButtons, "HideAllButtons")
ENGINE_OPERATION(tavelle::HideAllButtons, "CloseAllButtons", &tavelle::HideAllButtons::CloseAllButtons)
ENGINE_OPERATION(tavelle::HideAllButtons, "CloseAllParantButtons",
                 &tavelle::HideAllButtons::CloseAllParantButtons)

/*
 * Steps through a list of slides and has the current one's LoadFaviconHerbs put its details on
 * display. The list is either the start list, restored at each enabling, or one that SetSlides
 * gathers from a page's object tree; count is the index into it.
 */
#include "garden/switch_next_herbs.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/load_favicon_herbs.h"

namespace tavelle {

void SwitchNextHerbs::show(engine::GameObject* slide) {
    if (!slide) {
        engine::log("SwitchNextHerbs on " + gameObject()->path() + ": slide " + std::to_string(count) +
                    " is missing");
        return;
    }
    if (auto* herb = slide->getComponent<LoadFaviconHerbs>()) herb->SetInfo();
    else
        engine::log("SwitchNextHerbs on " + gameObject()->path() + ": slide " + slide->path() +
                    " has no LoadFaviconHerbs");
}

void SwitchNextHerbs::onEnable() {
    count = 0;
    if (left) left->setActive(true);
    if (right) right->setActive(true);
    if (!slidsStart.empty()) show(slidsStart[0].get());
    else engine::log("SwitchNextHerbs on " + gameObject()->path() + ": slidsStart is empty");
    // This is a copy, so SetSlides can empty and refill slids while the start list stays whole for
    // the next opening.
    slids = slidsStart;
}

void SwitchNextHerbs::SetSlides(engine::GameObject* objs) {
    // Emptied before the page is checked: after a page without columns, Next finds no slides and
    // only logs.
    slids.clear();
    engine::GameObject* columns = objs && objs->child(0) ? objs->child(0)->child(0) : nullptr;
    if (!columns) {
        engine::log("SwitchNextHerbs on " + gameObject()->path() + ": the page has no columns");
        return;
    }
    // Slides are numbered column by column, then cell by cell. Entries without a child are skipped
    // and leave no gap in the numbering.
    for (auto& column : columns->children())
        for (auto& cell : column->children())
            for (auto& entry : cell->children())
                if (engine::GameObject* slide = entry->child(0)) slids.emplace_back(slide);
    count = 0;
    if (!slids.empty()) show(slids[0].get());
}

void SwitchNextHerbs::Next(int i) {
    if (slids.empty()) {
        engine::log("SwitchNextHerbs on " + gameObject()->path() + ": no slides to page through");
        return;
    }
    const int n = static_cast<int>(slids.size());
    count += i;
    // Overshooting goes to the opposite end, not by remainder: of 5 slides, -1 from position 0
    // gives 4, and +4 from position 3 gives 0, not 2.
    if (count < 0) count = n - 1;
    else if (count >= n) count = 0;
    show(slids[static_cast<size_t>(count)].get());
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::SwitchNextHerbs, "SwitchNextHerbs")
ENGINE_OPERATION(tavelle::SwitchNextHerbs, "Next", &tavelle::SwitchNextHerbs::Next)

#pragma once
// The catalogue viewer's pager: arrows step through the slides and show
// each one on the big card; the ends wrap around.
//
//   left, right  the arrow buttons
//   slids        the current slide list; slidsStart the list on opening
//   count        the current position
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class SwitchNextHerbs : public engine::Component {
public:
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;
    std::vector<engine::Ref<engine::GameObject>> slids;
    std::vector<engine::Ref<engine::GameObject>> slidsStart;
    int count = 0;

    static void describe(engine::TypeBuilder<SwitchNextHerbs>& t) {
        t.field("left", &SwitchNextHerbs::left)
            .field("right", &SwitchNextHerbs::right)
            .field("slids", &SwitchNextHerbs::slids)
            .field("slidsStart", &SwitchNextHerbs::slidsStart)
            .field("count", &SwitchNextHerbs::count);
    }

    // Position 0, both arrows shown, the first start slide shown; the
    // current list becomes slidsStart.
    void onEnable() override;
    // The slides of a page: page / first child / first child / columns /
    // cells / entries, the first child of each entry; then position 0.
    void SetSlides(engine::GameObject* objs);
    // Steps by i (the arrows pass -1 and +1), wrapping at both ends.
    void Next(int i);

private:
    void show(engine::GameObject* slide);
};

}  // namespace tavelle

#pragma once
// The vegetables' pictures by name (parallel `names` and `sprites`), for
// the vegetable cards and anything else that shows a vegetable.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class InfoAboutAllVegetables : public engine::Component {
public:
    std::vector<std::string> names;
    std::vector<std::string> sprites;

    static void describe(engine::TypeBuilder<InfoAboutAllVegetables>& t) {
        t.field("names", &InfoAboutAllVegetables::names).field("sprites", &InfoAboutAllVegetables::sprites);
    }

    // The picture of `name`; an unknown name is logged and gets the first
    // picture of the table ("" for an empty table).
    std::string GetSpriteVegetables(const std::string& name) const;
};

}  // namespace tavelle

#pragma once
// A button that opens an address (a setting of its scene). A social page is
// not opened while the interface is in Ukrainian.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class OpenURL : public engine::Component {
public:
    std::string url;
    bool social = false;

    static void describe(engine::TypeBuilder<OpenURL>& t) {
        t.field("url", &OpenURL::url).field("social", &OpenURL::social);
    }
    // Bound to the button's click.
    void OpenUrl();
};

}  // namespace tavelle

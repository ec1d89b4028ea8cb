#pragma once
// Refreshes the interior displays of a scene (placed furnishings, the
// residents) after the interior store changes something. Each display is
// asked to "Reload"; when one fails, the rest of its list is skipped and
// the next list still runs.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class ItemsSontrolller : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> tt;                 // resident displays
    std::vector<engine::Ref<engine::GameObject>> LoadInfoItem;       // single-sprite displays
    engine::Ref<engine::GameObject> loadInfoItems;                   // the scene's readiness marker
    std::vector<engine::Ref<engine::GameObject>> LoadInfoDownItems;  // multi-part displays

    static inline std::vector<engine::Ref<engine::GameObject>> tts;
    static inline std::vector<engine::Ref<engine::GameObject>> LoadInfoItemss;
    static inline engine::Ref<engine::GameObject> LoadInfoItems;
    static inline std::vector<engine::Ref<engine::GameObject>> LoadInfoDownItemss;

    static void describe(engine::TypeBuilder<ItemsSontrolller>& t) {
        t.field("tt", &ItemsSontrolller::tt)
            .field("LoadInfoItem", &ItemsSontrolller::LoadInfoItem)
            .field("loadInfoItems", &ItemsSontrolller::loadInfoItems)
            .field("LoadInfoDownItems", &ItemsSontrolller::LoadInfoDownItems);
    }

    void start() override;
    static void Reload();
    static void ResetStatics();
};

}  // namespace tavelle

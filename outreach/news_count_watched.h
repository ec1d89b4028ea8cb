#pragma once
// The label of the news offer: how many news videos were watched today,
// as "3 / 10". The count starts again on a new calendar day.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class NewsCountWatched : public engine::Component {
public:
    static inline engine::Ref<engine::GameObject> text;

    static void describe(engine::TypeBuilder<NewsCountWatched>&) {}
    void awake() override;
    void onEnable() override;

    // Rewrites the label from the store.
    static void UpdateCount();
    static void ResetStatics();
};

}  // namespace tavelle

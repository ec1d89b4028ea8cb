#pragma once
// Reads the orders file ("/PotionsOrders/Orders.json") once per run into two
// class-wide maps keyed by story step: the letters and the shop visitors of
// each step. A damaged file stops the load where the fault is, logs the file
// and the position, and leaves `loadError` set so the game can tell the
// player instead of running on half a story; the store is never touched.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "story/player_profile.h"

namespace tavelle {

class LoadStory : public engine::Component {
public:
    // Shown instead of the game when the orders file is damaged; the detail
    // label gets the file and the place of the fault.
    engine::Ref<engine::GameObject> errorPanel;
    engine::Ref<engine::GameObject> errorDetail;

    static void describe(engine::TypeBuilder<LoadStory>& t) {
        t.field("errorPanel", &LoadStory::errorPanel).field("errorDetail", &LoadStory::errorDetail);
    }

    using StepMap = std::map<int, std::vector<std::string>>;
    static inline StepMap transformPositionLetters;
    static inline StepMap transformCharacters;
    static inline SaveDate::PlayerProfile profile;
    // Empty after a good load; otherwise what went wrong and where.
    static inline std::string loadError;

    static constexpr const char* kOrdersPath = "/PotionsOrders/Orders.json";

    void awake() override;
    static void LoadStoryInfo();
    // Fills the maps from the text of an orders file; false on the first fault.
    [[nodiscard]] static bool LoadFromText(std::string_view text, std::string_view source);
    static void ResetStatics();

    // Profile access: load into `profile`, and store it back.
    static SaveDate::PlayerProfile& LoadProfile();
    static void SaveProfile();
};

}  // namespace tavelle

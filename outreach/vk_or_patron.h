#pragma once
// The support button: the Russian interface points it at the VK donation
// page with the second picture, every other language at the Patreon page
// with the first (no first picture hides the image).
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class OpenURL;

class VkOrPatron : public engine::Component {
public:
    engine::Ref<engine::GameObject> image;
    std::vector<std::string> images;  // two sprite names
    engine::Ref<OpenURL> openURL;
    std::string vkUrl;
    std::string patreonUrl;

    static void describe(engine::TypeBuilder<VkOrPatron>& t) {
        t.field("image", &VkOrPatron::image)
            .field("images", &VkOrPatron::images)
            .field("openURL", &VkOrPatron::openURL)
            .field("vkUrl", &VkOrPatron::vkUrl)
            .field("patreonUrl", &VkOrPatron::patreonUrl);
    }
    void onEnable() override;
};

}  // namespace tavelle

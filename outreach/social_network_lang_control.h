#pragma once
// The social buttons of a screen, chosen by the interface language: the
// Russian interface shows the VK page instead of the Facebook page.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class SocialNetworkLangControl : public engine::Component {
public:
    engine::Ref<engine::GameObject> Instagram, YouTube, VK, Twitter, Facebook;

    static void describe(engine::TypeBuilder<SocialNetworkLangControl>& t) {
        t.field("Instagram", &SocialNetworkLangControl::Instagram)
            .field("YouTube", &SocialNetworkLangControl::YouTube)
            .field("VK", &SocialNetworkLangControl::VK)
            .field("Twitter", &SocialNetworkLangControl::Twitter)
            .field("Facebook", &SocialNetworkLangControl::Facebook);
    }
    void onEnable() override;
};

}  // namespace tavelle

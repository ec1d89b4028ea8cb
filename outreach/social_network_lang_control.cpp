/*
 * Shows either the VK or the Facebook button each time it is enabled, skipping unset references
 * and leaving the other three buttons alone.
 */
#include "outreach/social_network_lang_control.h"

#include "engine/scene/game_object.h"
#include "outreach/outreach_links.h"

namespace tavelle {

void SocialNetworkLangControl::onEnable() {
    const bool russian = OutreachLinks::Language() == "ru_RU";
    if (Facebook) Facebook->setActive(!russian);
    if (VK) VK->setActive(russian);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::SocialNetworkLangControl, "SocialNetworkLangControl")

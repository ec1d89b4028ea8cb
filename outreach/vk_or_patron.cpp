/*
 * Sets the link and picture of the support button by language on every enable. The link is set
 * even when there is no image to change.
 */
#include "outreach/vk_or_patron.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "outreach/open_url.h"
#include "outreach/outreach_links.h"

namespace tavelle {

void VkOrPatron::onEnable() {
    engine::Image* picture = image ? image->getComponent<engine::Image>() : nullptr;
    // Undoes the hiding done below by an earlier enable, in case a picture exists this time.
    if (picture) picture->setEnabled(true);
    const bool russian = OutreachLinks::Language() == "ru_RU";
    std::string sprite;
    if (russian) {
        if (openURL) openURL->url = vkUrl;
        // The Russian picture needs two entries; with just one the image is hidden, not replaced
        // by the first.
        sprite = images.size() > 1 ? images[1] : std::string();
    } else {
        if (openURL) openURL->url = patreonUrl;
        sprite = images.empty() ? std::string() : images[0];
    }
    if (!picture) return;
    if (sprite.empty()) picture->setEnabled(false);
    else picture->sprite = sprite;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::VkOrPatron, "VkOrPatron")

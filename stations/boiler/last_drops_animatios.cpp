/*
 * Places a splash at the height the last drop left in LastAnimWoterDrop::posY, plays a random
 * quiet drop sound and steps through its frames on a timer. After the last frame two chained
 * delays hide the splash and then destroy it.
 */
#include "stations/boiler/last_drops_animatios.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "shell/volume_value.h"
#include "stations/boiler/last_anim_woter_drop.h"
#include "stations/ingrid_in_mini_games.h"

namespace tavelle {

void LastDropsAnimatios::start() {
    transform().setPosition({kX, LastAnimWoterDrop::posY + kAbove, kZ});
    const glm::vec3 s = transform().localScale();
    transform().setLocalScale({Game::random().rangeFloat(1.f, 2.5f), s.y, s.z});
    // Quiet drops, but never louder than the player's effects volume (a
    // muted game stays muted).
    const float volume = std::min(kDropVolume, Game::prefs().getFloat("VolumeSFX", VolumeValue::VolumeSFX));
    // All eight sounds are set because the one to play is drawn only afterwards.
    for (int k = 1; k <= 8; ++k) {
        auto it = VolumeValue::sfx.find("drop_" + std::to_string(k));
        if (it != VolumeValue::sfx.end() && it->second) it->second->setVolume(volume);
    }
    VolumeValue::PlaySFX("drop_" + std::to_string(Game::random().rangeInclusive(1, 8)));
    for (auto& r : slidss) {
        if (!r) continue;
        // Only the rgb is taken from the liquid; each frame keeps its own alpha.
        const float a = r->color.a;
        r->color = IngridInMiniGames::wotherColor;
        r->color.a = a;
    }
    invokeRepeating("NextFrame", 0.01, 0.05, [this] { NextFrame(); });
}

void LastDropsAnimatios::NextFrame() {
    // With three frames they show at about 0.01, 0.06 and 0.11 s, the end is noticed at 0.16, and
    // the object goes near 0.36. An empty list ends on the first tick.
    if (number >= static_cast<int>(slidss.size())) {
        cancelInvoke("NextFrame");
        invoke("Hide", 0.1, [this] {
            if (!slidss.empty() && slidss.back()) slidss.back()->gameObject()->setActive(false);
            invoke("Remove", 0.1, [this] { world().destroy(gameObject()); });
        });
        return;
    }
    for (auto& r : slidss)
        if (r) r->gameObject()->setActive(false);
    if (auto& r = slidss[static_cast<size_t>(number)]) r->gameObject()->setActive(true);
    ++number;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LastDropsAnimatios, "LastDropsAnimatios")

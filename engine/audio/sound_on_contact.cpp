/*
 * Both contact callbacks, each gated by its own flag, end in play(), which restarts the
 * AudioSource on the same object or logs the object's path when it has none.
 */
#include "engine/audio/sound_on_contact.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

ENGINE_COMPONENT(SoundOnContact2D, "SoundOnContact2D")

void SoundOnContact2D::play() {
    if (auto* source = getComponent<AudioSource>()) {
        // A new contact cuts off the sound still playing from the one before.
        source->stop();
        source->play();
    } else {
        log("SoundOnContact2D on \"" + gameObject()->path() + "\": no AudioSource on this object");
    }
}

void SoundOnContact2D::onTriggerEnter2D(GameObject&) {
    if (onTrigger) play();
}

void SoundOnContact2D::onCollisionEnter2D(const Collision2D&) {
    if (onCollision) play();
}

}  // namespace engine

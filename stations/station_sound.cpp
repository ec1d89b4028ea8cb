/*
 * Looks effects up by name in VolumeValue's shared table; an unknown name or unset entry counts as
 * not playing, and stopping it does nothing.
 */
#include "stations/station_sound.h"

#include "engine/audio/audio_source.h"
#include "shell/volume_value.h"

namespace tavelle {

bool StationSoundPlaying(const std::string& name) {
    auto it = VolumeValue::sfx.find(name);
    return it != VolumeValue::sfx.end() && it->second && it->second->isPlaying();
}

void StopStationSound(const std::string& name) {
    auto it = VolumeValue::sfx.find(name);
    if (it != VolumeValue::sfx.end() && it->second) it->second->stop();
}

}  // namespace tavelle

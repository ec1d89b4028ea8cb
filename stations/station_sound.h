#pragma once
// Effects of the station games that need more than "play": whether one is
// sounding, and stopping it.
#include <string>

namespace tavelle {

bool StationSoundPlaying(const std::string& name);
void StopStationSound(const std::string& name);

}  // namespace tavelle

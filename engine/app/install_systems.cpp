#include "engine/app/install_systems.h"

#include "engine/app/engine.h"

namespace engine {

// Each subsystem module adds itself here as it lands.
void installDefaultSystems(Engine& engine) { (void)engine; }

}  // namespace engine

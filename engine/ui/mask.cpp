#include "engine/ui/mask.h"

namespace engine {

ENGINE_COMPONENT(Mask, "Mask")

}  // namespace engine

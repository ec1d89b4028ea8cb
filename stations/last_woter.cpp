#include "stations/last_woter.h"

ENGINE_COMPONENT(tavelle::LastWoter, "LastWoter")

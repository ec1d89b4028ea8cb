/*
 * Registers the slot mark as a component named "ActiveMark".
 */
#include "garden/active_mark.h"

ENGINE_COMPONENT(tavelle::ActiveMark, "ActiveMark")

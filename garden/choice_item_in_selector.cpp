/*
 * Registers the choice context as a component under its name.
 */
#include "garden/choice_item_in_selector.h"

ENGINE_COMPONENT(tavelle::ChoiceItemInSelector, "ChoiceItemInSelector")

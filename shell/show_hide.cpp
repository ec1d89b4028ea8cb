/*
 * Button operations that set the active flag of the target, or of the component's own object when
 * no target is set; Toggle inverts the flag it reads.
 */
#include "shell/show_hide.h"

#include "engine/scene/operations.h"

namespace tavelle {

void ShowHide::Show() { object()->setActive(true); }
void ShowHide::Hide() { object()->setActive(false); }
void ShowHide::Toggle() { object()->setActive(!object()->activeSelf()); }

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ShowHide, "ShowHide")
ENGINE_OPERATION(tavelle::ShowHide, "Show", &tavelle::ShowHide::Show)
ENGINE_OPERATION(tavelle::ShowHide, "Hide", &tavelle::ShowHide::Hide)
ENGINE_OPERATION(tavelle::ShowHide, "Toggle", &tavelle::ShowHide::Toggle)

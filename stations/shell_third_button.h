#pragma once
// The third button of the shell's top bar (entry 2 of the shared
// UiButtonsController's buttons) steps aside while a drying slot or the
// grinder's drawer is on screen. A bar without a third entry is left alone.
namespace tavelle {

void ShowThirdShellButton(bool shown);

}  // namespace tavelle

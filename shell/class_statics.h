#pragma once
namespace tavelle {
// Clears every class-wide field of the game, as a new process would have them.
void ResetClassStatics();
}  // namespace tavelle

/*
 * Writes four counts to their labels and lets other code reach the current board through one
 * shared reference, set in awake and released in onDestroy.
 */
#include "garden/trees/bord_count_control.h"

#include <string>

#include "core/class_reset.h"
#include "engine/scene/game_object.h"
#include "shell/label_text.h"

namespace tavelle {

void BordCountControl::awake() {
    board.reset(this);
    UpdateCount(0, 0, 0, 0);
}

void BordCountControl::onDestroy() {
    // If another board has already taken the shared reference, the departing one must not clear
    // it.
    if (board.get() == this) board.reset();
}

void BordCountControl::UpdateCount(int c1, int c2, int c3, int c4) {
    // Pointers are used because an array cannot hold C++ references; a label that is not set is
    // skipped.
    const engine::Ref<engine::GameObject>* labels[] = {&n1, &n2, &n3, &n4};
    const int counts[] = {c1, c2, c3, c4};
    for (int i = 0; i < 4; ++i)
        if (*labels[i]) SetLabelText(labels[i]->get(), "= " + std::to_string(counts[i]));
}

void BordCountControl::Show(int c1, int c2, int c3, int c4) {
    if (board) board->UpdateCount(c1, c2, c3, c4);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::BordCountControl, "BordCountControl")

TAVELLE_CLASS_RESET(tavelle::BordCountControl, &tavelle::BordCountControl::ResetStatics)

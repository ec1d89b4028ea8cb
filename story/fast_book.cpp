/*
 * Publishes the book reference through LoadPotionBook::shellBook on awake, and opens the same book
 * on request; without a book OpenBook only logs.
 */
#include "story/fast_book.h"

#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "story/load_potion_book.h"

namespace tavelle {

void FastBook::awake() { LoadPotionBook::shellBook = book; }

void FastBook::OpenBook() {
    if (LoadPotionBook* b = book.get()) b->Open();
    else engine::log("FastBook: no potions book to open");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::FastBook, "FastBook")
ENGINE_OPERATION(tavelle::FastBook, "OpenBook", &tavelle::FastBook::OpenBook)

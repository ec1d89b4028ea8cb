#pragma once
// The stand-in drawn for a sprite that is missing or failed to load: a
// magenta and white striped card with a dark frame, impossible to mistake
// for art. The render system writes the sprite's name over it.
#include "engine/art/bitmap.h"

namespace engine {

Bitmap makePlaceholderBitmap(int width = 64, int height = 64);

}  // namespace engine

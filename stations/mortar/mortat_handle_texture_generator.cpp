/*
 * Paints soft round blots of one colour onto a square texture shown by a sprite renderer. start
 * must run first: it picks the colour, makes and clears the texture and sets the first blot. After
 * that each SetDirt adds a blot at a random texel. Blot only writes texels, so whoever calls it
 * must call markChanged afterwards, as both callers here do.
 */
#include "stations/mortar/mortat_handle_texture_generator.h"

#include <algorithm>

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "stations/drawing_canvas.h"

namespace tavelle {

void MortatHandleTextureGenerator::describe(engine::TypeBuilder<MortatHandleTextureGenerator>& t) {
    t.field("_textureSize", &MortatHandleTextureGenerator::_textureSize)
        .field("_textureWrapMod", &MortatHandleTextureGenerator::_textureWrapMod)
        .field("_filterMode", &MortatHandleTextureGenerator::_filterMode)
        .field("_material", &MortatHandleTextureGenerator::_material)
        .field("_brushes2D", &MortatHandleTextureGenerator::_brushes2D)
        .field("colors", &MortatHandleTextureGenerator::colors)
        .field("_brushSize", &MortatHandleTextureGenerator::_brushSize)
        .field("drawColor", &MortatHandleTextureGenerator::drawColor)
        .field("canvasUnits", &MortatHandleTextureGenerator::canvasUnits);
}

void MortatHandleTextureGenerator::start() {
    // With three colours the index is 0 or 1, so the last is left out. A single colour is used as
    // it is, and an empty palette keeps the drawColor already set.
    if (colors.size() >= 2) {
        const int last = static_cast<int>(colors.size()) - 2;
        drawColor = colors[static_cast<size_t>(Game::random().rangeInclusive(0, last))];
    } else if (!colors.empty()) {
        drawColor = colors[0];
    }
    const int size = std::max(1, _textureSize);
    // A texture of the right size is kept, which is why it has to be cleared below.
    if (!_texture || _texture->width() != size)
        _texture = std::make_shared<engine::WritableTexture>(size, size);
    if (_textureWrapMod == "Repeat") _texture->setWrap(engine::WrapMode::Repeat);
    else _texture->setWrap(engine::WrapMode::Clamp);
    _texture->setFilter(_filterMode == "Nearest" ? engine::FilterMode::Nearest : engine::FilterMode::Linear);
    // The second argument is texels per world unit: 128 texels over 2 units give 64. The lower
    // limit of 0.01 avoids a division by zero.
    if (_material) _material->setTexture(_texture, static_cast<float>(size) / std::max(0.01f, canvasUnits));
    else engine::log("MortatHandleTextureGenerator " + gameObject()->path() + ": no renderer for the canvas");
    _texture->fill(glm::vec4(0.f));
    // The first blot is centred on the middle of the bottom edge, since y counts from the bottom.
    Blot(size / 2, 0,
         _brushes2D.empty()
             ? 0
             : static_cast<size_t>(Game::random().range(0, static_cast<int>(_brushes2D.size()))));
    _texture->markChanged();
}

void MortatHandleTextureGenerator::SetDirt() {
    if (!_texture) return;
    const int size = _texture->width();
    const size_t brush = _brushes2D.empty() ? 0
                                            : static_cast<size_t>(Game::random().range(
                                                  0, static_cast<int>(_brushes2D.size())));
    // The upper bound is exclusive, so x and y stay within 0 and size - 1.
    const int x = Game::random().range(0, size);
    const int y = Game::random().range(0, size);
    Blot(x, y, brush);
    _texture->markChanged();
}

int MortatHandleTextureGenerator::Blot(int x, int y, size_t brush) {
    if (!_texture) return 0;
    // An index outside the list, which includes 0 for an empty list, falls back to _brushSize; a
    // side below 1 becomes 1.
    const int side = std::max(1, brush < _brushes2D.size() ? _brushes2D[brush] : _brushSize);
    const int half = side / 2;
    // A soft round brush: full in the middle, fading toward its rim.
    const float r = static_cast<float>(half) - 0.5f;
    int written = 0;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            const float dx = static_cast<float>(j - half), dy = static_cast<float>(i - half);
            const float d2 = dx * dx + dy * dy;
            if (!(d2 < r * r)) continue;
            // Alpha is 1 in the centre and falls with the squared distance to just above 0.4 at
            // the rim: for r 4.5 and d2 20 it is about 0.41.
            const float alpha = std::clamp(1.f - 0.6f * d2 / (r * r), 0.f, 1.f);
            canvas::PutTexel(*_texture, x + j - half, y + i - half,
                             {drawColor.r, drawColor.g, drawColor.b, alpha * drawColor.a});
            ++written;
        }
    return written;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::MortatHandleTextureGenerator, "MortatHandleTextureGenerator")
ENGINE_OPERATION(tavelle::MortatHandleTextureGenerator, "SetDirt",
                 &tavelle::MortatHandleTextureGenerator::SetDirt)

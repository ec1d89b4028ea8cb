/*
 * Paints the constellation lines into a texture as rows of round stamps, keeping a record of the
 * texels touched. A press fixes the line's start through Down; a drag runs Draw, which erases the
 * recorded texels, stamps the live line, stamps the links held in PointCauldron::permVector again
 * and uploads once. DrawedPoints is static, so every canvas shares one record. Stamp, DrowLine and
 * Erase do not upload; the methods that call them do so when the picture is whole.
 */
#include "cauldron/paint_couldron_stars.h"

#include <cmath>

#include "cauldron/point_cauldron.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/game_object.h"

namespace tavelle {

void PaintCouldronStars::ResetStatics() { DrawedPoints.clear(); }

void PaintCouldronStars::awake() {
    DrawedPoints.clear();
    const int size = _textureSize > 0 ? _textureSize : 128;
    if (!_texture || _texture->width() != size)
        _texture = std::make_shared<engine::WritableTexture>(size, size);
    // Any other setting falls back to clamp and linear.
    _texture->setWrap(_textureWrapMod == "repeat" ? engine::WrapMode::Repeat : engine::WrapMode::Clamp);
    _texture->setFilter(_filterMode == "nearest" ? engine::FilterMode::Nearest : engine::FilterMode::Linear);
    _texture->fill(glm::vec4(0.f));
    if (auto* r = gameObject()->getComponent<engine::SpriteRenderer>()) {
        // The canvas covers its collider's box.
        float ppu = 100.f;
        if (_collider) {
            const auto* box = dynamic_cast<const engine::BoxCollider2D*>(_collider.get());
            // Scales the sprite to the box's width: 128 texels over a box 4 units wide give 32
            // texels per unit. Without a box collider it stays at 100.
            if (box && box->size.x > 0.f) ppu = static_cast<float>(size) / box->size.x;
        }
        r->setTexture(_texture, ppu);
    } else {
        engine::log("PaintCouldronStars on " + gameObject()->path() +
                    ": no sprite renderer shows the canvas");
    }
    upload();
}

void PaintCouldronStars::upload() {
    if (_texture) _texture->markChanged();
}

// A single colour is used as it is, and an empty palette leaves drawColor unchanged.
void PaintCouldronStars::pickColor() {
    if (colors.size() < 2) {
        if (!colors.empty()) drawColor = colors[0];
        return;
    }
    drawColor = colors[static_cast<size_t>(Game::random().range(0, static_cast<int>(colors.size()) - 1))];
}

// Gives no value when the ray misses, and each caller settles that its own way: Draw leaves the
// canvas alone, Down keeps the earlier start, Convert answers (0, 0). A hit at 0.5 on a canvas of
// 128 is texel 64.
std::optional<glm::ivec2> PaintCouldronStars::texelAt(glm::vec2 point) const {
    if (!_collider || !Game::attached()) return std::nullopt;
    auto* physics = Game::engine().system<engine::PhysicsSystem>();
    if (!physics) return std::nullopt;
    std::optional<engine::RaycastHit2D> hit = physics->raycast(point, _collider.get());
    if (!hit) return std::nullopt;
    const int size = _texture ? _texture->width() : _textureSize;
    return glm::ivec2(static_cast<int>(hit->textureCoord.x * size),
                      static_cast<int>(hit->textureCoord.y * size));
}

glm::ivec2 PaintCouldronStars::Convert(glm::vec2 point) {
    pickColor();
    return texelAt(point).value_or(glm::ivec2(0, 0));
}

void PaintCouldronStars::Down(glm::vec2 start) {
    if (auto texel = texelAt(start)) {
        lastX = static_cast<float>(texel->x);
        lastY = static_cast<float>(texel->y);
    }
    pickColor();
}

void PaintCouldronStars::Stamp(int x, int y) {
    if (!_texture) return;
    const int size = _texture->width();
    const int a = _brushSize / 2;
    // With a brush of 10, a is 5 and r is 4.5, so an offset of (4, 2) is painted (20 < 20.25) and
    // (4, 3) is not (25).
    const float r = static_cast<float>(a) - 0.5f;
    for (int i = 0; i < _brushSize; ++i)
        for (int j = 0; j < _brushSize; ++j) {
            if (static_cast<float>((j - a) * (j - a) + (i - a) * (i - a)) >= r * r) continue;
            int tx = x + j - a, ty = y + i - a;
            if (_texture->wrap() == engine::WrapMode::Repeat) {
                // The remainder of a negative number is negative in C++, hence the second step: -3
                // on a canvas of 128 becomes 125.
                tx = ((tx % size) + size) % size;
                ty = ((ty % size) + size) % size;
            }
            if (tx < 0 || ty < 0 || tx >= size || ty >= size) continue;
            // Texels count from the bottom; the texture's rows from the top.
            _texture->setPixel(tx, size - 1 - ty, drawColor);
            DrawedPoints.emplace_back(tx, ty);
        }
}

void PaintCouldronStars::DrowLine(glm::vec2 p1, glm::vec2 p2) {
    const float n = glm::length(p2 - p1) / _steep;
    // Stops a _steep of 0, which makes n infinite or NaN, and lines shorter than one stamp
    // distance.
    if (!std::isfinite(n) || static_cast<int>(n) <= 0) return;
    // step points from p2 to p1 and is subtracted below. From (0, 0) to (20, 0) with _steep 2,
    // stamps land on x = 0, 2 ... 18; p2 itself gets none.
    const glm::vec2 step = (p1 - p2) / n;
    for (int i = 0; i < static_cast<int>(n); ++i)
        Stamp(static_cast<int>(p1.x - step.x * static_cast<float>(i)),
              static_cast<int>(p1.y - step.y * static_cast<float>(i)));
}

void PaintCouldronStars::Erase() {
    if (!_texture) {
        DrawedPoints.clear();
        return;
    }
    const int size = _texture->width();
    while (!DrawedPoints.empty()) {
        const glm::ivec2 t = DrawedPoints.back();
        DrawedPoints.pop_back();
        _texture->setPixel(t.x, size - 1 - t.y, glm::vec4(0.f));
    }
}

void PaintCouldronStars::Draw(glm::vec2 finger) {
    std::optional<glm::ivec2> texel = texelAt(finger);
    if (!texel) return;
    Erase();
    DrowLine({lastX, lastY}, glm::vec2(*texel));
    // Has to follow Erase, which also wiped the links recorded by the previous redraw. Each
    // Convert in here changes drawColor, so once links are stored the live line changes colour
    // too.
    redrawStored();
    upload();
}

void PaintCouldronStars::DropStack(glm::vec2 xy1, glm::vec2 xy2) {
    // Takes the recorded earlier links away along with the live line, so the caller must run
    // PermonentDraw afterwards, as PointCauldron::Release does.
    Erase();
    const glm::vec2 a = Convert(xy1);
    const glm::vec2 b = Convert(xy2);
    DrowLine(a, b);
    DrawedPoints.clear();  // the link stays: its texels are no longer erasable
    upload();
}

void PaintCouldronStars::DropStackPermonent(glm::vec2 xy1, glm::vec2 xy2) {
    const glm::vec2 a = Convert(xy1);
    const glm::vec2 b = Convert(xy2);
    DrowLine(a, b);
}

void PaintCouldronStars::redrawStored() {
    for (const auto& [key, seg] : PointCauldron::permVector)
        DropStackPermonent({seg[0], seg[1]}, {seg[2], seg[3]});
}

void PaintCouldronStars::PermonentDraw() {
    redrawStored();
    upload();
}

void PaintCouldronStars::onPointerDown(const engine::PointerEvent& e) { Down(glm::vec2(e.world)); }

void PaintCouldronStars::onDrag(const engine::PointerEvent& e) {
    if (drowMod) Draw(glm::vec2(e.world));
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PaintCouldronStars, "PaintCouldronStars")
TAVELLE_CLASS_RESET(tavelle::PaintCouldronStars, &tavelle::PaintCouldronStars::ResetStatics)

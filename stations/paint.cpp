/*
 * Lets a finger paint into a square texture over a randomly picked picture and checks the result
 * when the finger lifts. The canvas is built in awake and the first picture picked in start.
 * Pointer events become texture coordinates in hitAt and then run through PressAt, DragAt and
 * Release; press and drag share the last texel, so strokes join up. Release ends in CheckPers,
 * which tests the texture against the points of picture `id` and, on success, updates the drying
 * slots before it calls the panel.
 */
#include "stations/paint.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/input/screen_raycast.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/volume_value.h"
#include "stations/drawing_canvas.h"
#include "stations/drying_get_time.h"
#include "stations/drying_set_time.h"
#include "stations/head_icon_in_selector.h"
#include "stations/open_panel_drying.h"
#include "stations/points_draw.h"

namespace tavelle {

void Paint::describe(engine::TypeBuilder<Paint>& t) {
    t.field("_textureSize", &Paint::_textureSize)
        .field("_textureWrapMod", &Paint::_textureWrapMod)
        .field("_filterMode", &Paint::_filterMode)
        .field("_material", &Paint::_material)
        .field("canvasUnits", &Paint::canvasUnits)
        .field("colors", &Paint::colors)
        .field("_collider", &Paint::_collider)
        .field("_brushSize", &Paint::_brushSize)
        .field("points", &Paint::points)
        .field("art", &Paint::art)
        .field("arts", &Paint::arts)
        .field("panel", &Paint::panel)
        .field("dryingGetTimes", &Paint::dryingGetTimes)
        .field("head", &Paint::head)
        .field("faviconOnLitleTable", &Paint::faviconOnLitleTable);
}

void Paint::awake() { setUpCanvas(); }

void Paint::start() { ReloadArt(); }

// Can run again at any time: a texture of the right size is reused, and its paint is wiped at the
// end.
void Paint::setUpCanvas() {
    const int size = std::max(1, _textureSize);
    if (!_texture || _texture->width() != size)
        _texture = std::make_shared<engine::WritableTexture>(size, size);
    if (_textureWrapMod == "Repeat") _texture->setWrap(engine::WrapMode::Repeat);
    else if (_textureWrapMod == "Clamp") _texture->setWrap(engine::WrapMode::Clamp);
    else
        engine::log("Paint " + gameObject()->path() + ": unknown wrap mode \"" + _textureWrapMod +
                    "\"; clamping");
    // Any name other than "Nearest" counts as linear.
    if (_filterMode == "Nearest") _texture->setFilter(engine::FilterMode::Nearest);
    else _texture->setFilter(engine::FilterMode::Linear);
    // The second argument is texels per world unit: 128 texels over 6 units give about 21.3. The
    // floor of 0.01 keeps a zero canvasUnits from dividing by zero.
    if (_material) _material->setTexture(_texture, static_cast<float>(size) / std::max(0.01f, canvasUnits));
    _texture->fill(glm::vec4(0.f));
}

const std::vector<glm::vec2>& Paint::CurrentPoints() const {
    // The function returns a reference, so the empty result has to outlive the call.
    static const std::vector<glm::vec2> none;
    if (id < 0 || static_cast<size_t>(id) >= points.size() || !points[static_cast<size_t>(id)]) return none;
    return points[static_cast<size_t>(id)]->points;
}

void Paint::ReloadArt() {
    if (!_texture) setUpCanvas();
    _texture->fill(glm::vec4(0.f));
    if (arts.empty()) {
        engine::log("Paint " + gameObject()->path() + ": no pictures to paint");
    } else {
        // The index is used unchecked, so this relies on range leaving out its upper bound: three
        // pictures give 0, 1 or 2. With no pictures, `id` keeps its value.
        id = Game::random().range(0, static_cast<int>(arts.size()));
        const std::string& picture = arts[static_cast<size_t>(id)];
        if (art) art->sprite = picture;
        if (faviconOnLitleTable) faviconOnLitleTable->sprite = picture;
    }
    // Only the current picture's check points stay active (scripts trace them).
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i]) points[i]->gameObject()->setActive(static_cast<int>(i) == id);
    _texture->markChanged();
}

std::optional<glm::vec2> Paint::hitAt(glm::vec2 screen) const {
    engine::Engine* e = engine();
    if (!e || !_collider) return std::nullopt;
    auto hit = engine::raycastFromScreen(*e, screen, _collider.get());
    if (!hit) return std::nullopt;
    return hit->textureCoord;
}

void Paint::onPointerDown(const engine::PointerEvent& e) { PressAt(hitAt(e.screen)); }
void Paint::onDrag(const engine::PointerEvent& e) {
    // Drags count only between a press and its release on this component.
    if (pressed_) DragAt(hitAt(e.screen));
}
void Paint::onPointerUp(const engine::PointerEvent&) { Release(); }

void Paint::PressAt(std::optional<glm::vec2> uv) {
    // Set even when the ray missed, so a stroke may start off the canvas and still paint once the
    // finger reaches it.
    pressed_ = true;
    VolumeValue::PlaySFXLoopTime("drying", 3600.f);
    if (uv) {
        // The cast drops the fraction to land on a whole texel: 0.3 of 128 is 38.4, so texel 38.
        lastX = static_cast<float>(static_cast<int>(uv->x * static_cast<float>(_textureSize)));
        lastY = static_cast<float>(static_cast<int>(uv->y * static_cast<float>(_textureSize)));
    }
    // The last palette colour is never drawn.
    if (colors.size() >= 2)
        drawColor = colors[static_cast<size_t>(Game::random().range(0, static_cast<int>(colors.size()) - 1))];
    else if (!colors.empty()) drawColor = colors[0];
}

void Paint::DragAt(std::optional<glm::vec2> uv) {
    // A miss leaves the last texel alone, so a stroke that leaves the canvas and comes back is
    // joined by a straight line.
    if (!uv || !_texture) return;
    const int x = static_cast<int>(uv->x * static_cast<float>(_textureSize));
    const int y = static_cast<int>(uv->y * static_cast<float>(_textureSize));
    // Must run before lastX and lastY move on, because it bridges the old texel and the new one; a
    // fast finger skips texels between two events.
    canvas::FillGap(*_texture, {lastX, lastY}, {static_cast<float>(x), static_cast<float>(y)}, _brushSize,
                    drawColor);
    lastX = static_cast<float>(x);
    lastY = static_cast<float>(y);
    canvas::StampDisc(*_texture, x, y, _brushSize, drawColor);
    _texture->markChanged();
}

void Paint::Release() {
    // A release without a press must neither play the sound nor run the check.
    if (!pressed_) return;
    pressed_ = false;
    // A short "wind" takes the place of the painting loop.
    VolumeValue::PlaySFXLoopTime("wind", 0.01f);
    CheckPers();
}

void Paint::CheckPers() {
    if (!_texture) return;
    const std::vector<glm::vec2>& pts = CurrentPoints();
    countPoint = canvas::CountHits(*_texture, pts);
    itsRadey = canvas::EnoughHits(pts.size(), countPoint);
    // The count and the flag are working values: whenever the check runs, they end as 0 and false,
    // so callers cannot read the result from them.
    countPoint = 0;
    if (!itsRadey) return;
    itsRadey = false;
    // All five times are set before any slot's GetTime runs.
    for (int n = 1; n <= 5; ++n) DryingSetTime::SetTime("Pluse" + std::to_string(n), 1);
    for (auto& slot : dryingGetTimes)
        if (slot) slot->GetTime();
    if (panel) panel->OpenOrClose();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Paint, "Paint")
ENGINE_OPERATION(tavelle::Paint, "ReloadArt", &tavelle::Paint::ReloadArt)

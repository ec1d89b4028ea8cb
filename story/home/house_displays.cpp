/*
 * Brings the house's furnishings in line with the store. The two item displays read the placed
 * number from the store under "id" plus their own object name, so renaming an object changes what
 * it shows. Both read it afresh on every Reload, which also runs each time they are enabled. The
 * multi-part display paints at once, while the one-object-per-item display first waits for the
 * readiness flag of LoadInfoItems. The remaining two components act once per enable or awake and
 * don't follow later changes.
 */
#include "story/home/house_displays.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/adaptation_location.h"
#include "story/home/load_info_item.h"

namespace tavelle {
namespace {

int placed(const engine::GameObject& o) { return Game::prefs().getInt("id" + o.name()); }

}  // namespace

void LoadInfoPuckItems::describe(engine::TypeBuilder<LoadInfoPuckItems>& t) {
    t.field("parts", &LoadInfoPuckItems::parts)
        .field("sprites", &LoadInfoPuckItems::sprites)
        .field("spritesColors", &LoadInfoPuckItems::spritesColors)
        .field("positons", &LoadInfoPuckItems::positons)
        .field("infoItems", &LoadInfoPuckItems::infoItems);
}

int LoadInfoPuckItems::ConvertName(const std::string& nameId) { return Game::prefs().getInt(nameId); }

// Each table holds one block of n entries per item, so with 3 parts, item 2 and part 1 the entry
// is 1 + 2 x 3 = 7. Item 0 has a block of its own, the look of an empty place.
void LoadInfoPuckItems::Reload() {
    const int p = placed(*gameObject());
    const size_t n = parts.size();
    if (gameObject()->name() == "23") engine::log("LoadInfoPuckItems 23: placed " + std::to_string(p));
    for (size_t i = 0; i < n; ++i) {
        // A negative number counts as 0 here only to keep the unsigned index from wrapping; the
        // check below then skips the part.
        const size_t e = i + static_cast<size_t>(p < 0 ? 0 : p) * n;
        engine::GameObject* part = parts[i].get();
        auto* picture = part ? part->getComponent<engine::SpriteRenderer>() : nullptr;
        if (!picture || p < 0) {
            engine::log("LoadInfoPuckItems " + gameObject()->path() + ": part " + std::to_string(i) +
                        " cannot show item " + std::to_string(p));
            continue;
        }
        // A placed number past the tables (a damaged value) leaves the part as it is.
        if (e < sprites.size() && !sprites[e].empty()) {
            // A part showing a picture is drawn in the picture's own colours:
            // a colour left from an earlier item (a clear one for "nothing
            // placed") would otherwise keep the new picture invisible.
            picture->sprite = sprites[e];
            picture->color = glm::vec4(1.f);
        } else if (e < spritesColors.size()) {
            // Only the tint changes here; the sprite the part already has stays set.
            picture->color = spritesColors[e];
        }
        // The position is looked up apart from picture and colour, so a shorter table leaves the
        // later parts where they are.
        if (e < positons.size()) part->transform().setLocalPosition(positons[e]);
    }
}

void LoadInfoDownItems::describe(engine::TypeBuilder<LoadInfoDownItems>& t) {
    t.field("objs", &LoadInfoDownItems::objs).field("infoItems", &LoadInfoDownItems::infoItems);
}

int LoadInfoDownItems::ConvertName(const std::string& nameId) { return Game::prefs().getInt(nameId); }

// Stops a wait still pending, so repeated reloads leave one routine. Nothing is lost by that,
// since show reads the placed number only when it runs.
void LoadInfoDownItems::Reload() {
    if (waiting_) stopRoutine(waiting_);
    waiting_ = startRoutine(showWhenReady());
}

engine::Routine LoadInfoDownItems::showWhenReady() {
    // A missing marker object or component counts as ready; otherwise the wait would never end.
    auto ready = [this] {
        auto* items = infoItems ? infoItems->getComponent<LoadInfoItems>() : nullptr;
        return !items || items->loaded;
    };
    co_await engine::waitUntil(ready);
    waiting_ = 0;
    show();
}

// A number with no entry in objs, such as -1 or one past the end, hides them all.
void LoadInfoDownItems::show() {
    const int p = placed(*gameObject());
    // Only the placed item's object stands in the room; the one placed
    // before goes.
    for (size_t i = 0; i < objs.size(); ++i)
        if (objs[i]) objs[i]->setActive(static_cast<int>(i) == p);
}

// With id 5, a stored step of 4 returns early and 5 shows the child. Nothing here hides it again.
void SheepControler::onEnable() {
    if (Game::prefs().getInt("PlayerProfileKey") < id) return;
    const size_t n = gameObject()->childCount();
    if (n > 0) gameObject()->child(n - 1)->setActive(true);
}

// An aspect of 0.75 gives 0.5 / 0.75 + 0.13, about 0.8; an aspect of 0.5 gives 0, which leaves the
// scale as set.
void ShopInfo::awake() {
    const float s = ScaleFor(AdaptationLocation::ScreenAspect());
    if (s > 0.f) gameObject()->transform().setLocalScale({s, s, 1.f});
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LoadInfoPuckItems, "LoadInfoPuckItems")
ENGINE_OPERATION(tavelle::LoadInfoPuckItems, "Reload", &tavelle::LoadInfoPuckItems::Reload)
ENGINE_COMPONENT(tavelle::LoadInfoDownItems, "LoadInfoDownItems")
ENGINE_OPERATION(tavelle::LoadInfoDownItems, "Reload", &tavelle::LoadInfoDownItems::Reload)
ENGINE_COMPONENT(tavelle::SheepControler, "SheepControler")
ENGINE_COMPONENT(tavelle::ShopInfo, "ShopInfo")

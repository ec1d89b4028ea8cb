/*
 * Builds the card grid once at awake and then moves a single card at a time between its row and
 * the front layer. A lift saves the card's rect, parent and sibling index in initial_, reparents
 * it and lets liftRoutine animate it; a put-back runs backRoutine and ends in restore, which
 * writes the saved values back. lifted_ and moving_ are shared by both directions: a lift needs
 * both clear, a put-back needs its own card lifted and at rest. Closing the book skips the
 * animation and goes straight to restore.
 */
#include "story/create_string_in_potion_book.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "shell/volume_value.h"

namespace tavelle {
namespace {

// Gives null for a null object as well as for one without a RectTransform, so callers can pass an
// unset reference and test only the result.
engine::RectTransform* rectOf(engine::GameObject* o) {
    return o ? o->getComponent<engine::RectTransform>() : nullptr;
}

// The bounds hold a corner in x, y and the size in z, w: (100, 200, 300, 400) has its centre at
// (250, 400).
glm::vec2 screenCentre(engine::RectTransform& rt) {
    const glm::vec4 b = rt.screenBounds();
    return {b.x + b.z * 0.5f, b.y + b.w * 0.5f};
}

}  // namespace

void CreateStringInPotionBook::describe(engine::TypeBuilder<CreateStringInPotionBook>& t) {
    t.field("parent", &CreateStringInPotionBook::parent)
        .field("targetPoint", &CreateStringInPotionBook::targetPoint)
        .field("front", &CreateStringInPotionBook::front)
        .field("layer", &CreateStringInPotionBook::layer)
        .field("targetScale", &CreateStringInPotionBook::targetScale)
        .field("sheet", &CreateStringInPotionBook::sheet)
        .field("size", &CreateStringInPotionBook::size)
        .field("offset", &CreateStringInPotionBook::offset)
        .field("spacingFactor", &CreateStringInPotionBook::spacingFactor)
        .field("spacingBetweenColumns", &CreateStringInPotionBook::spacingBetweenColumns)
        .field("controlChildSize", &CreateStringInPotionBook::controlChildSize)
        .field("childAlignment", &CreateStringInPotionBook::childAlignment)
        .field("canvasScale", &CreateStringInPotionBook::canvasScale)
        .field("animationDuration", &CreateStringInPotionBook::animationDuration);
}

void CreateStringInPotionBook::awake() {
    // Every row measure is divided by canvasScale, so a zero or negative value is replaced before
    // Assign runs.
    if (canvasScale <= 0.f) canvasScale = 1.f;
    Assign(CalculateColumnsPerRow());
    if (parent)
        world().createObject("Row End", parent.get())->addComponent<engine::RectTransform>()->setSize({0, 0});
    AssignButtonListeners();
    // The short delay gives the row layout groups time to place the cards before they are switched
    // off.
    invoke("DisableGroup", 0.1, [this] { DisableGroup(); });
}

// Needs a parent, which Assign checks first. The row's number comes from the container's child
// count, so children already in it push the numbering up.
engine::GameObject* CreateStringInPotionBook::CreateNewObject(float yPos) {
    engine::GameObject* row = world().createObject("Row " + std::to_string(parent->children().size() + 1),
                                                   parent.get());
    auto* rt = row->addComponent<engine::RectTransform>();
    // Anchored to the top edge across the whole width.
    rt->anchorMin = {0.f, 1.f};
    rt->anchorMax = {1.f, 1.f};
    rt->pivot = {0.5f, 1.f};
    // With the anchors stretched, a width of 0 means as wide as the container. The default height
    // is 900 / 1.236545, about 727.8.
    rt->sizeDelta = {0.f, size.y / canvasScale};
    rt->anchoredPosition = {offset.x / canvasScale, yPos};
    auto* layout = row->addComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacingBetweenColumns / canvasScale;
    layout->controlChildSize = controlChildSize;
    layout->childAlignment = childAlignment;
    rows_.push_back(row);
    return row;
}

// Takes the cards from startIndex on, stopping at the end of the list. An unset entry still uses
// up its column, so the cards after it do not move up.
void CreateStringInPotionBook::PlaceColumns(engine::GameObject* row, int startIndex, int columnsToPlace) {
    for (int i = startIndex; i < startIndex + columnsToPlace && i < static_cast<int>(sheet.size()); ++i)
        if (sheet[i]) sheet[i]->setParent(row, false);
}

// Works through the cards count at a time: five cards with count 2 give rows of 2, 2 and 1. count
// must be positive, since it is the loop's step.
void CreateStringInPotionBook::Assign(int count) {
    if (!parent) {
        engine::log("CreateStringInPotionBook on " + gameObject()->path() + ": no grid container");
        return;
    }
    float y = offset.y / canvasScale;
    for (int placed = 0; placed < static_cast<int>(sheet.size()); placed += count) {
        engine::GameObject* row = CreateNewObject(y);
        PlaceColumns(row, placed, std::min(count, static_cast<int>(sheet.size()) - placed));
        // Rows go down from the top edge, so y falls. With the defaults each step is (900 + 10) /
        // 1.236545, about 735.9, and after the loop -y is the height taken by all rows.
        y -= (size.y + spacingFactor) / canvasScale;
    }
    // The container holds every row, so the scroll view can reach the last one.
    if (auto* rt = rectOf(parent.get())) rt->sizeDelta.y = -y + spacingFactor;
}

// Finds the buttons by position, child 2 to lift and child 1 to put back, whereas showPart goes by
// name. Both the order and the names of a card's children therefore matter.
void CreateStringInPotionBook::AssignButtonListeners() {
    for (auto& card : sheet) {
        if (!card) continue;
        // The listeners hold a reference rather than a bare pointer, so a tap can tell when the
        // card no longer exists.
        engine::Ref<engine::GameObject> ref = card;
        if (engine::GameObject* lift = card->child(2))
            if (auto* b = lift->getComponent<engine::Button>())
                b->addListener([this, ref] {
                    if (ref) AssignNewParentWithAnimation(ref.get(), animationDuration);
                });
        if (engine::GameObject* back = card->child(1))
            if (auto* b = back->getComponent<engine::Button>())
                b->addListener([this, ref] {
                    if (ref) CloseCardWithAnimation(ref.get(), animationDuration);
                });
        // A card at rest shows neither its put-back button nor its details.
        showPart(card.get(), "PutBack", false);
        showPart(card.get(), "Details", false);
    }
}

// With the groups off, the cards keep the positions they were given. A group still running could
// shift the rest of a row when a card is lifted, or overwrite the position restore puts back.
void CreateStringInPotionBook::DisableGroup() {
    for (auto& row : rows_)
        if (row)
            if (auto* layout = row->getComponent<engine::HorizontalLayoutGroup>()) layout->setEnabled(false);
}

// Looks only at direct children and switches every one with that name; a card without such a part
// is left as it is.
void CreateStringInPotionBook::showPart(engine::GameObject* card, const char* name, bool on) {
    if (!card) return;
    for (auto& c : card->children())
        if (c->name() == name) c->setActive(on);
}

// The scale goes on the container's parent, not on the container whose height Assign sets.
void CreateStringInPotionBook::setGridScale(float s) {
    if (parent && parent->parent()) parent->parent()->transform().setLocalScale(glm::vec3(s));
}

// The shade object stays active throughout; touch blocking and opacity change together, so an
// invisible shade never holds back a tap.
void CreateStringInPotionBook::setShade(bool on) {
    if (!targetPoint) return;
    if (auto* image = targetPoint->getComponent<engine::Image>()) {
        image->raycastTarget = on;
        image->color.a = on ? 0.45f : 0.f;
    }
}

void CreateStringInPotionBook::AssignNewParentWithAnimation(engine::GameObject* child, float duration) {
    // One card at a time; the shade keeps the others out of reach meanwhile.
    if (!child || lifted_ || moving_ || !layer) return;
    auto* rt = rectOf(child);
    auto* layerRt = rectOf(layer.get());
    // Position and size are read from the rect below, so a card that has not been laid out yet is
    // not lifted.
    if (!rt || !layerRt || !rt->laidOut()) return;
    Initial& init = initial_[child];
    init.scale = child->transform().localScale();
    init.anchorMin = rt->anchorMin;
    init.anchorMax = rt->anchorMax;
    init.pivot = rt->pivot;
    init.sizeDelta = rt->sizeDelta;
    init.anchoredPosition = rt->anchoredPosition;
    init.parent = child->parent();
    init.sibling = child->siblingIndex();
    // Centre and size are measured while the card is still in its row, because the new parent and
    // anchors change what its rect values mean.
    const glm::vec2 centre = screenCentre(*rt);
    const glm::vec2 sizeNow = rt->size();
    init.liftedFrom = layerRt->screenToLocal(centre);
    setShade(true);
    child->setParent(layer.get(), false);
    // With anchors and pivot in the middle, sizeDelta is the plain size and the position counts
    // from the layer's centre, so the card starts where it was seen in the grid.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = sizeNow;
    rt->anchoredPosition = init.liftedFrom;
    lifted_ = child;
    engine::log("CreateStringInPotionBook: lifting " + child->name());
    startRoutine(liftRoutine(child, duration));
}

engine::Routine CreateStringInPotionBook::liftRoutine(engine::Ref<engine::GameObject> card, float duration) {
    moving_ = true;
    auto* rt = rectOf(card.get());
    const glm::vec2 from = rt->anchoredPosition;
    // Without a laid-out front spot the card goes to the layer's centre.
    glm::vec2 to{0.f};
    if (auto* spot = rectOf(front.get()); spot && spot->laidOut())
        if (auto* layerRt = rectOf(layer.get())) to = layerRt->screenToLocal(screenCentre(*spot));
    const glm::vec3 s0 = card->transform().localScale();
    for (float t = 0.f; t < duration;) {
        t += static_cast<float>(world().time().deltaTime);
        const float k = std::clamp(duration > 0.f ? t / duration : 1.f, 0.f, 1.f);
        if (!card) co_return;
        rt->anchoredPosition = from + (to - from) * k;
        card->transform().setLocalScale(s0 + (targetScale - s0) * k);
        setGridScale(kGridScale + (kGridScaleLifted - kGridScale) * k);
        if (k >= 1.f) break;
        co_await engine::nextFrame();
    }
    if (!card) co_return;
    // The end values are set once more outside the loop, which a duration of 0 skips altogether.
    // The put-back button appears only now, when the card has arrived.
    rt->anchoredPosition = to;
    card->transform().setLocalScale(targetScale);
    setGridScale(kGridScaleLifted);
    showPart(card.get(), "Lift", false);
    showPart(card.get(), "PutBack", true);
    showPart(card.get(), "Details", true);
    moving_ = false;
    engine::log("CreateStringInPotionBook: " + card->name() + " lifted");
}

void CreateStringInPotionBook::CloseCardWithAnimation(engine::GameObject* child, float duration) {
    setGridScale(kGridScale);
    auto it = initial_.find(child);
    // Only the card now lifted, with a saved record and a parent that still exists, may go back; a
    // null child is caught here too.
    if (!child || it == initial_.end() || !it->second.parent || lifted_.get() != child) {
        engine::log("CreateStringInPotionBook: " + std::string(child ? child->name() : "a card") +
                    " has no place to go back to");
        return;
    }
    if (moving_) return;
    showPart(child, "Details", false);
    showPart(child, "PutBack", false);
    VolumeValue::PlaySFX("little_click");
    startRoutine(backRoutine(child, duration));
}

engine::Routine CreateStringInPotionBook::backRoutine(engine::Ref<engine::GameObject> card, float duration) {
    moving_ = true;
    auto* rt = rectOf(card.get());
    // A copy, so the values stay usable across frames whatever happens to the map entry.
    const Initial init = initial_[card.get()];
    const glm::vec2 from = rt->anchoredPosition;
    const glm::vec3 s0 = card->transform().localScale();
    for (float t = 0.f; t < duration;) {
        t += static_cast<float>(world().time().deltaTime);
        const float k = std::clamp(duration > 0.f ? t / duration : 1.f, 0.f, 1.f);
        if (!card) co_return;
        // liftedFrom is in the layer's coordinates, like from; the saved grid position only
        // applies once restore has changed the parent.
        rt->anchoredPosition = from + (init.liftedFrom - from) * k;
        card->transform().setLocalScale(s0 + (init.scale - s0) * k);
        setGridScale(kGridScaleLifted + (kGridScale - kGridScaleLifted) * k);
        if (k >= 1.f) break;
        co_await engine::nextFrame();
    }
    moving_ = false;
    if (!card) co_return;
    restore(card.get());
}

// Shared end of a finished put-back and of onDisable. A card without a record is left untouched.
void CreateStringInPotionBook::restore(engine::GameObject* card) {
    auto it = initial_.find(card);
    if (it == initial_.end()) return;
    const Initial init = it->second;
    auto* rt = rectOf(card);
    if (init.parent) {
        // The parent comes first: the sibling index counts within the row, and the anchors and
        // position set below are relative to it.
        card->setParent(init.parent.get(), false);
        card->setSiblingIndex(init.sibling);
    }
    if (rt) {
        rt->anchorMin = init.anchorMin;
        rt->anchorMax = init.anchorMax;
        rt->pivot = init.pivot;
        rt->sizeDelta = init.sizeDelta;
        rt->anchoredPosition = init.anchoredPosition;
    }
    card->transform().setLocalScale(init.scale);
    setGridScale(kGridScale);
    // Dropping the record and clearing lifted_ lets the next lift start and makes a second restore
    // of this card do nothing.
    initial_.erase(card);
    lifted_ = {};
    moving_ = false;
    setShade(false);
    showPart(card, "Lift", true);
    showPart(card, "PutBack", false);
    showPart(card, "Details", false);
    engine::log("CreateStringInPotionBook: " + card->name() + " back in the grid");
}

void CreateStringInPotionBook::onDisable() {
    if (engine::GameObject* card = lifted_.get()) restore(card);
    // Also cleared when no card is lifted, so a move whose card has gone cannot block lifts on the
    // next visit.
    moving_ = false;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CreateStringInPotionBook, "CreateStringInPotionBook")

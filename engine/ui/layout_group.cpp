/*
 * Places an element's active children one after another by writing their anchors, anchoredPosition
 * and, with controlChildSize, their size across the axis. The children are not laid out here: the
 * interface pass calls arrange after the element's own layout and visits the children afterwards,
 * which turns these values into rectangles. Because arrange reads the element's rect() from that
 * earlier layout, fitContent needs a second layout and a second arrange.
 */
#include "engine/ui/layout_group.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup")
ENGINE_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup")

void LayoutGroup::arrange(RectTransform& self) {
    TextAlign align;
    if (!parseTextAlign(childAlignment, align)) align = {HAlign::Left, VAlign::Top};
    std::vector<RectTransform*> kids;
    for (auto& ch : gameObject()->children())
        if (ch->activeSelf())
            if (auto* rt = ch->getComponent<RectTransform>()) kids.push_back(rt);
    // Sizes along the main axis, total length.
    float total = 0;
    for (auto* k : kids)
        total += horizontal_ ? k->sizeDelta.x * k->gameObject()->transform().localScale().x
                             : k->sizeDelta.y * k->gameObject()->transform().localScale().y;
    // Three children of 100 with spacing 10 give 320. The empty check is needed because size() is
    // unsigned, so size() - 1 would wrap to a huge number.
    if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
    const float padMain0 = horizontal_ ? padding.x : padding.z;  // left or top
    const float padMain1 = horizontal_ ? padding.y : padding.w;
    if (fitContent) {
        if (horizontal_) self.sizeDelta.x = total + padMain0 + padMain1;
        else self.sizeDelta.y = total + padMain0 + padMain1;
    }
    // Still the size from the last layout, even when fitContent has just changed sizeDelta.
    const UiRect r = self.rect();
    const float innerW = r.w - padding.x - padding.y;
    const float innerH = r.h - padding.z - padding.w;
    // Start of the block along the main axis (left edge, or top edge going down).
    float start;
    // Negative when the children are longer than the space: 300 inside and a total of 400 give
    // -100, so a centred block starts 50 before the padding and overhangs both ends equally.
    const float freeMain = (horizontal_ ? innerW : innerH) - total;
    const float mainFrac = horizontal_ ? (align.h == HAlign::Left     ? 0.f
                                          : align.h == HAlign::Center ? 0.5f
                                                                      : 1.f)
                                       : (align.v == VAlign::Top      ? 0.f
                                          : align.v == VAlign::Middle ? 0.5f
                                                                      : 1.f);
    start = padMain0 + freeMain * mainFrac;
    float cursor = start;
    for (auto* k : kids) {
        const glm::vec3 s = k->gameObject()->transform().localScale();
        // Each child is placed by its own pivot, with anchors at the parent's top-left.
        k->anchorMin = k->anchorMax = {0.f, 1.f};
        if (horizontal_) {
            if (controlChildSize) k->sizeDelta.y = innerH;
            const float w = k->sizeDelta.x * s.x, h = k->sizeDelta.y * s.y;
            const float crossFrac = align.v == VAlign::Top ? 0.f : align.v == VAlign::Middle ? 0.5f : 1.f;
            const float top = padding.z + (innerH - h) * crossFrac;
            // y is negative because the anchor is the parent's top edge and y points up. With
            // cursor 10, w 100 and pivot.x 0.5, x is 60, which puts the child's left edge at 10.
            k->anchoredPosition = {cursor + k->pivot.x * w, -(top + (1.f - k->pivot.y) * h)};
            cursor += w + spacing;
        } else {
            if (controlChildSize) k->sizeDelta.x = innerW;
            const float w = k->sizeDelta.x * s.x, h = k->sizeDelta.y * s.y;
            const float crossFrac = align.h == HAlign::Left ? 0.f : align.h == HAlign::Center ? 0.5f : 1.f;
            const float left = padding.x + (innerW - w) * crossFrac;
            k->anchoredPosition = {left + k->pivot.x * w, -(cursor + (1.f - k->pivot.y) * h)};
            cursor += h + spacing;
        }
    }
}

}  // namespace engine

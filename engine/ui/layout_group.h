#pragma once
// Lays the active children of an element out in a row (horizontal) or a
// column (vertical), in child order, before they are drawn each frame.
//
//   spacing         reference pixels between children
//   padding         left, right, top, bottom insets
//   childAlignment  where the block of children sits ("middle-center", "upper-left"...)
//   controlChildSize  stretch children across the other axis
//   fitContent      resize this element along the layout axis to its children
// Children keep their own sizes (sizeDelta) along the layout axis.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    float spacing = 0.f;
    glm::vec4 padding{0.f};  // left, right, top, bottom
    std::string childAlignment = "upper-left";
    bool controlChildSize = false;
    bool fitContent = false;

    // Positions the children of `self` (already laid out in its parent).
    void arrange(RectTransform& self);

protected:
    explicit LayoutGroup(bool horizontal) : horizontal_(horizontal) {}
    template <class T>
    static void describeCommon(TypeBuilder<T>& t) {
        t.field("spacing", &T::spacing)
            .field("padding", &T::padding)
            .field("childAlignment", &T::childAlignment)
            .field("controlChildSize", &T::controlChildSize)
            .field("fitContent", &T::fitContent);
    }

private:
    bool horizontal_;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
    static void describe(TypeBuilder<HorizontalLayoutGroup>& t) { describeCommon(t); }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
    static void describe(TypeBuilder<VerticalLayoutGroup>& t) { describeCommon(t); }
};

}  // namespace engine

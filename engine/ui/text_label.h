#pragma once
// An interface text. Sizes are reference pixels; the text is rendered at
// the real screen's size so it stays sharp, shaped by HarfBuzz through
// SDL_ttf, with each language's font chain filling in missing glyphs.
//
//   text            UTF-8; "\n" breaks a line
//   font            font asset name ("Roman", "Cirilic6", "Arial", ...)
//   fontSize        reference pixels
//   bestFit         pick the largest size in [minSize, maxSize] that fits the rectangle
//   alignment       "upper-left" ... "middle-center" ... "lower-right"
//   color           text colour and alpha
//   wrap            wrap at the rectangle's width (else only at "\n")
//   lineSpacing     multiple of the font's line height
//   outlineColor / outlineWidth   a soft outline (width 0 = none) for light text on art
//   raycastTarget   takes touches
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/text/text_cache.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class TextLabel : public Component, public UiGraphic {
public:
    std::string text;
    std::string font = "Roman";
    int fontSize = 40;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    std::string alignment = "upper-left";
    glm::vec4 color{0.29f, 0.18f, 0.13f, 1.f};
    bool wrap = true;
    float lineSpacing = 1.f;
    glm::vec4 outlineColor{0.35f, 0.23f, 0.16f, 1.f};
    float outlineWidth = 0.f;
    bool raycastTarget = false;

    static void describe(TypeBuilder<TextLabel>& t) {
        t.field("text", &TextLabel::text)
            .field("font", &TextLabel::font)
            .field("fontSize", &TextLabel::fontSize)
            .field("bestFit", &TextLabel::bestFit)
            .field("minSize", &TextLabel::minSize)
            .field("maxSize", &TextLabel::maxSize)
            .field("alignment", &TextLabel::alignment)
            .field("color", &TextLabel::color)
            .field("wrap", &TextLabel::wrap)
            .field("lineSpacing", &TextLabel::lineSpacing)
            .field("outlineColor", &TextLabel::outlineColor)
            .field("outlineWidth", &TextLabel::outlineWidth)
            .field("raycastTarget", &TextLabel::raycastTarget);
    }

    void setText(std::string t) { text = std::move(t); }
    // The size used in the last drawn frame, in reference pixels (after best fit).
    float shownFontSize() const { return shownSize_; }

    // The text request for a box `r` (local units) at `scale` output pixels per unit.
    TextRequest request(const UiRect& r, float scale, const std::string& lang);

    void drawUi(UiDrawContext& ctx) override;
    bool isRaycastTarget() const override { return raycastTarget; }

private:
    float shownSize_ = 0;
    bool warnedAlign_ = false;
};

// Draws the text of `req` placed in `r` (local units) by its alignment.
// Returns the rendered image's description.
const TextImage& emitUiText(UiDrawContext& ctx, const TextRequest& req, const UiRect& r,
                            const glm::vec4& color, const glm::vec4& outlineColor, int outlinePx,
                            const GameObject* source);

}  // namespace engine

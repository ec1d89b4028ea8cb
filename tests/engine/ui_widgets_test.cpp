// Buttons, sliders, scroll views and text labels as the player uses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/input_bridge.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "render_test_util.h"

using namespace engine;

namespace {

TEST(UiButton, PressRunsHandlersOnlyWhenInteractableAndShowsThePressedLook) {
    render_test::RenderFixture f(1080, 2160);
    f.build(render_test::canvasScene(R"(
      {"name":"B","components":[{"type":"RectTransform","sizeDelta":[360,140]},{"type":"Image","sprite":"button_primary"},
        {"type":"Button","pressedSprite":"button_primary_pressed","pressedColor":"#808080ff","pressedScale":0.9}]})"));
    auto* b = f.get<Button>("Canvas/B");
    auto* img = f.get<Image>("Canvas/B");
    int a = 0, c = 0;
    const int idA = b->addListener([&] { ++a; });
    // A handler that removes another handler while the press runs: the
    // press in progress still calls everything it started with.
    b->addListener([&] {
        ++c;
        b->removeListener(idA);
    });
    b->press();
    b->press();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 2);

    b->setPressed(true);
    EXPECT_EQ(img->shownSprite(), "button_primary_pressed");
    EXPECT_NEAR(img->tint().r, 128.f / 255.f, 1e-6);
    EXPECT_FLOAT_EQ(f.find("Canvas/B")->transform().localScale().x, 0.9f);
    // Held long enough to be seen: the release shows the normal look and
    // springs back, through a small overshoot, to rest.
    f.engine().runFrames(7);
    b->setPressed(false);
    EXPECT_EQ(img->shownSprite(), "button_primary");
    float largest = 0.f;
    for (int i = 0; i < 12; ++i) {
        f.engine().runFrames(1);
        largest = std::max(largest, f.find("Canvas/B")->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.f) << "the spring back overshoots a little";
    EXPECT_LT(largest, 1.05f);
    EXPECT_FLOAT_EQ(f.find("Canvas/B")->transform().localScale().x, 1.f);
    EXPECT_FALSE(b->animating());

    b->interactable = false;
    b->press();
    EXPECT_EQ(c, 2);
    b->setPressed(true);
    EXPECT_FALSE(b->isPressed());
    f.rs().drawFrame();
    EXPECT_EQ(img->tint(), b->disabledColor);
    // An inactive button does not fire either.
    b->interactable = true;
    f.find("Canvas/B")->setActive(false);
    b->press();
    EXPECT_EQ(c, 2);
}

// Feedback the player sees on every press: the quickest tap still shows the
// pressed look for a moment, and a click on a locked button shakes it and
// tells the refusal hook, without running its handlers.
TEST(UiButton, AQuickTapIsSeenAndALockedClickShakesAndIsReported) {
    render_test::RenderFixture f(1080, 2160);
    f.build(render_test::canvasScene(R"(
      {"name":"B","position":[30,0,0],"components":[{"type":"RectTransform","sizeDelta":[360,140]},
        {"type":"Image","sprite":"button_primary"},{"type":"Button","lockedReason":"LockedLesson"}]})"));
    auto* b = f.get<Button>("Canvas/B");
    auto* img = f.get<Image>("Canvas/B");
    engine::Transform& t = f.find("Canvas/B")->transform();
    int pressed = 0;
    b->addListener([&] { ++pressed; });

    b->setPressed(true);
    b->setPressed(false);  // released in the same frame
    b->click();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(img->tint(), b->pressedColor) << "the pressed look stays until it has been seen";
    EXPECT_LT(t.localScale().x, 1.f);
    f.engine().runFrames(static_cast<int>(Button::kMinPressedSeconds * 60) + 1);
    EXPECT_EQ(img->tint(), b->normalColor);
    f.engine().runFrames(static_cast<int>(Button::kReleaseSeconds * 60) + 2);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.f);

    std::vector<std::string> reasons;
    Button::setRefusalHook([&](Button& refused) { reasons.push_back(refused.lockedReason); });
    b->interactable = false;
    b->click();
    EXPECT_EQ(pressed, 1) << "a locked button runs no handler";
    EXPECT_EQ(reasons, std::vector<std::string>{"LockedLesson"});
    float widest = 0.f;
    for (int i = 0; i < static_cast<int>(Button::kShakeSeconds * 60) + 2; ++i) {
        f.engine().runFrames(1);
        widest = std::max(widest, std::abs(t.localPosition().x - 30.f));
    }
    EXPECT_GT(widest, 2.f) << "it shakes";
    EXPECT_LT(widest, 12.f) << "gently";
    EXPECT_FLOAT_EQ(t.localPosition().x, 30.f) << "and comes back to rest";
    // Hidden mid-shake, it comes back at rest too.
    b->click();
    f.engine().runFrames(3);
    f.find("Canvas/B")->setActive(false);
    EXPECT_FLOAT_EQ(t.localPosition().x, 30.f);
    Button::setRefusalHook(nullptr);
}

// A held world object (a garden spot, a buy sign) darkens while the finger
// is on it; its own alpha, which fades may change meanwhile, stays its own.
TEST(WorldPress, AHeldSpriteDarkensAndGetsItsColourBack) {
    render_test::RenderFixture f(540, 1080);
    f.build(R"({"roots":[{"name":"Sign","components":[{"type":"SpriteRenderer","sprite":"icon_coin",
        "color":"#ff8040ff"}]}]})");
    auto* sprite = f.get<SpriteRenderer>("Sign");
    const glm::vec4 own = sprite->color;
    RenderUiHitTester tester(f.rs());
    tester.setWorldPressed(*f.find("Sign"), true);
    EXPECT_NEAR(sprite->color.r, RenderUiHitTester::kWorldPressedShade, 1e-6);
    EXPECT_NEAR(sprite->color.g, own.g * RenderUiHitTester::kWorldPressedShade, 1e-6);
    sprite->color.a = 0.4f;  // a fade during the press
    tester.setWorldPressed(*f.find("Sign"), false);
    EXPECT_EQ(sprite->color, glm::vec4(glm::vec3(own), 0.4f));
    tester.setWorldPressed(*f.find("Sign"), false);  // a second release changes nothing
    EXPECT_EQ(sprite->color, glm::vec4(glm::vec3(own), 0.4f));
}

TEST(UiSlider, ValueIsClampedRoundedReportedAndShown) {
    render_test::RenderFixture f(1080, 2160);
    f.build(render_test::canvasScene(R"(
      {"name":"S","components":[{"type":"RectTransform","sizeDelta":[600,64]},
        {"type":"Slider","minValue":0,"maxValue":10,"wholeNumbers":true,"value":5,
         "fillRect":"Canvas/S/Fill","handleRect":"Canvas/S/Knob"}],
       "children":[
        {"name":"Fill","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]}]},
        {"name":"Knob","components":[{"type":"RectTransform","sizeDelta":[96,96]}]}]})"));
    auto* s = f.get<Slider>("Canvas/S");
    std::vector<float> seen;
    s->addListener([&](float v) { seen.push_back(v); });
    s->setValue(7.4f);
    s->setValue(7.2f);  // rounds to the same value: no report
    s->setValue(42.f);  // clamped
    s->setValueWithoutNotify(2.f);
    EXPECT_EQ(seen, (std::vector<float>{7.f, 10.f}));
    EXPECT_FLOAT_EQ(s->value, 2.f);
    EXPECT_FLOAT_EQ(f.get<RectTransform>("Canvas/S/Fill")->anchorMax.x, 0.2f);
    EXPECT_FLOAT_EQ(f.get<RectTransform>("Canvas/S/Knob")->anchorMin.x, 0.2f);
    f.rs().drawFrame(true);
    // The slider spans x 240..840 on screen: a press at 3/4 sets 7.5 -> 8.
    PointerEvent e;
    e.screen = {240.f + 600.f * 0.75f, 1080.f};
    s->onPointerDown(e);
    EXPECT_FLOAT_EQ(s->value, 8.f);
    e.screen.x = 10.f;  // dragged past the left end
    s->onDrag(e);
    EXPECT_FLOAT_EQ(s->value, 0.f);
    EXPECT_EQ(seen.back(), 0.f);
}

TEST(UiScroll, DragMovesContentWithinBoundsAndInertiaSlowsDown) {
    render_test::RenderFixture f(1080, 2160);
    f.build(render_test::canvasScene(R"(
      {"name":"View","components":[{"type":"RectTransform","sizeDelta":[400,400]},{"type":"Mask"},
        {"type":"ScrollRect","content":"Canvas/View/Content"}],
       "children":[{"name":"Content","components":[{"type":"RectTransform","anchorMin":[0.5,1],"anchorMax":[0.5,1],
         "pivot":[0.5,1],"sizeDelta":[400,1000]}]}]})"));
    // The content is 1000 high in a view of 400, which leaves 600 to scroll. It hangs from its top
    // edge, so position 0 shows the start and larger y values show later parts.
    f.rs().drawFrame(true);
    auto* sr = f.get<ScrollRect>("Canvas/View");
    auto* content = f.get<RectTransform>("Canvas/View/Content");
    // Dragging down at the top does nothing: no gap above the content.
    sr->beginDrag();
    sr->dragBy({0.f, -50.f}, 1.f / 60);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.f);
    // Up by 300 scrolls; more than the content allows stops at the end (600).
    sr->dragBy({40.f, 300.f}, 1.f / 60);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300.f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0.f);  // not horizontal
    sr->dragBy({0.f, 900.f}, 1.f / 60);
    // 300 + 900 would be 1200, which is held at 1000 - 400 = 600.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 600.f);
    // The normalised position runs the other way from the offset: it is 0 at the end of the
    // content.
    EXPECT_NEAR(sr->normalizedPosition().y, 0.f, 1e-5);
    // Released while moving down: it glides on, slows, and stops.
    content->anchoredPosition.y = 100.f;
    sr->beginDrag();
    sr->dragBy({0.f, 10.f}, 1.f / 60);
    sr->endDrag();
    const float v0 = sr->velocity().y;
    ASSERT_GT(v0, 0.f);
    f.engine().runFrames(1);
    const float afterOne = content->anchoredPosition.y;
    // The drag itself moved the content from 100 to 110, so whatever lies beyond 110 comes from
    // the glide after release.
    EXPECT_GT(afterOne, 110.f);
    EXPECT_LT(sr->velocity().y, v0);
    f.engine().runFrames(600);
    // The comparison is exact, so the glide has to come to a real stop and not just creep ever
    // more slowly.
    EXPECT_EQ(sr->velocity(), glm::vec2(0.f));
    EXPECT_LE(content->anchoredPosition.y, 600.f);
}

TEST(UiText, BestFitShrinksLongTextsAndUnchangedLabelsCostNothing) {
    render_test::RenderFixture f(1080, 2160);
    f.build(render_test::canvasScene(R"(
      {"name":"Short","components":[{"type":"RectTransform","sizeDelta":[600,100]},
        {"type":"Text","text":"Tea","bestFit":true,"minSize":20,"maxSize":60,"wrap":false}]},
      {"name":"Long","components":[{"type":"RectTransform","sizeDelta":[600,100]},
        {"type":"Text","text":"A remarkably long potion name for a small label","bestFit":true,"minSize":20,"maxSize":60,"wrap":false}]},
      {"name":"Fixed","components":[{"type":"RectTransform","sizeDelta":[600,100]},
        {"type":"Text","text":"Fixed size","fontSize":33}]})"));
    f.rs().drawFrame(true);
    const float shortSize = f.get<TextLabel>("Canvas/Short")->shownFontSize();
    const float longSize = f.get<TextLabel>("Canvas/Long")->shownFontSize();
    EXPECT_FLOAT_EQ(shortSize, 60.f);  // bounded by the maximum
    EXPECT_LT(longSize, 40.f);
    EXPECT_GE(longSize, 20.f);
    // Without bestFit the configured size is used as it stands.
    EXPECT_FLOAT_EQ(f.get<TextLabel>("Canvas/Fixed")->shownFontSize(), 33.f);

    // The baseline is taken after the first frame, when the three labels have already been
    // rendered, so later increases come from changes alone.
    const uint64_t renders = f.rs().text().renders();
    for (int i = 0; i < 5; ++i) f.rs().drawFrame(true);
    EXPECT_EQ(f.rs().text().renders(), renders);  // cached
    f.get<TextLabel>("Canvas/Fixed")->color = {1, 0, 0, 1};
    f.rs().drawFrame();
    EXPECT_EQ(f.rs().text().renders(), renders);  // colour is a tint
    f.get<TextLabel>("Canvas/Fixed")->text = "Changed";
    f.rs().drawFrame();
    // One more render, not three: changing a label's text leaves the cached images of the other
    // two in use.
    EXPECT_EQ(f.rs().text().renders(), renders + 1);
}

TEST(UiText, WrappedTextStaysInsideItsWidth) {
    render_test::RenderFixture f(1080, 2160);
    f.build(render_test::canvasScene(R"(
      {"name":"T","components":[{"type":"RectTransform","sizeDelta":[300,600]},
        {"type":"Text","text":"Lavender, mint and a pinch of starlight","fontSize":40,"alignment":"upper-center"}]})"));
    f.rs().drawFrame(true);
    // The request repeats the label's text, size and box. The screen has the canvas's reference
    // size, so the scale is 1 and the label's units can be used as pixels.
    TextRequest req;
    req.text = "Lavender, mint and a pinch of starlight";
    req.pixelSize = 40;
    req.boxWidth = 300;
    req.boxHeight = 600;
    const TextImage img = renderText(f.rs().fonts(), req).info;
    // More than one line proves that the text was wrapped; the width check alone would also pass
    // for a short or cut text.
    EXPECT_GT(img.lineCount, 1);
    EXPECT_LE(img.blockSize.x, 300.f);
}

}  // namespace

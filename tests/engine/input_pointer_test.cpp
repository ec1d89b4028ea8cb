// The pointer: what it hits (interface first, then the front-most collider),
// and the order of down / up / click / drag / enter / exit events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/input/draggable2d.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_system.h"

namespace {

using engine::GameObject;
using engine::PointerEvent;

// Writes every pointer hook it receives as "Name:event".
struct Recorder : engine::Component {
    std::vector<std::string>* log = nullptr;
    glm::vec2 dragDelta{0.f};
    void note(const char* what) { log->push_back(gameObject()->name() + ":" + what); }
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
    void onDrag(const PointerEvent& e) override {
        note("drag");
        dragDelta += e.delta;
    }
    void onPointerEnter(const PointerEvent&) override { note("enter"); }
    void onPointerExit(const PointerEvent&) override { note("exit"); }
};

// A recorder that, like a scroll view, takes the drags of its children.
struct ScrollRecorder : Recorder {
    bool takesChildDrags() const override { return true; }
};

// An interface layer of rectangles; the last added is front-most.
struct FakeUi : engine::UiHitTester {
    std::vector<std::pair<GameObject*, engine::ScreenRect>> rects;
    std::vector<std::string>* log = nullptr;
    GameObject* hitTest(glm::vec2 p) const override {
        for (auto it = rects.rbegin(); it != rects.rend(); ++it)
            if (it->first->activeInHierarchy() && it->second.contains(p)) return it->first;
        return nullptr;
    }
    std::optional<engine::ScreenRect> screenRect(const GameObject& o) const override {
        for (auto& r : rects)
            if (r.first == &o) return r.second;
        return std::nullopt;
    }
    void setPressed(GameObject& o, bool on) override {
        log->push_back(o.name() + (on ? ":look-pressed" : ":look-normal"));
    }
    void click(GameObject& o) override { log->push_back(o.name() + ":press()"); }
};

struct PointerTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the engine
    enginetest::CoreEngine core{"input"};
    engine::InputSystem* input = nullptr;
    engine::PhysicsSystem* physics = nullptr;
    std::shared_ptr<FakeUi> ui = std::make_shared<FakeUi>();

    PointerTest() {
        input = core->addSystem(std::make_unique<engine::InputSystem>(*core));
        physics = core->addSystem(std::make_unique<engine::PhysicsSystem>(*core));
        // 100 pixels per unit, world origin at the window centre (540 x 1080).
        input->setScreenMapping(std::make_shared<engine::FixedScreenMapping>(glm::vec2(540, 1080), 5.4f));
        ui->log = &log;
        input->setUiHitTester(ui);
    }
    GameObject* box(const std::string& name, glm::vec3 pos, glm::vec2 size = {1, 1},
                    GameObject* parent = nullptr) {
        GameObject* o = core->world().createObject(name, parent);
        o->transform().setPosition(pos);
        o->addComponent<engine::BoxCollider2D>()->size = size;
        o->addComponent<Recorder>()->log = &log;
        return o;
    }
    GameObject* uiElement(const std::string& name, engine::ScreenRect r) {
        GameObject* o = core->world().createObject(name);
        o->addComponent<Recorder>()->log = &log;
        ui->rects.push_back({o, r});
        return o;
    }
    glm::vec2 screenOf(glm::vec2 world) { return input->worldToScreen(glm::vec3(world, 0)); }
    void tap(glm::vec2 s) {
        input->pointerDown(s);
        core.frame();
        input->pointerUp(s);
        input->pointerLeave();
        core.frame();
    }
    std::string joined() const {
        std::string s;
        for (auto& l : log) s += (s.empty() ? "" : " ") + l;
        return s;
    }
};

TEST_F(PointerTest, InterfaceBlocksWorldAndFrontMostColliderWins) {
    box("Back", {0, 0, 5}, {4, 4});
    box("Front", {0, 0, -1}, {2, 2});
    box("EarlierSameZ", {3, 0, 0}, {1, 1});
    box("LaterSameZ", {3, 0, 0}, {1, 1});
    GameObject* parent = box("Parent", {-3, 0, 0}, {2, 2});
    box("Child", {-3, 0, 0}, {1, 1}, parent);
    uiElement("Panel", {{0, 0}, {540, 100}});
    uiElement("ButtonOnPanel", {{0, 0}, {100, 100}});

    struct Case {
        glm::vec2 screen;
        const char* target;
    };
    const Case cases[] = {
        {screenOf({0, 0}), "Front"},       // smaller z is closer to the camera
        {screenOf({1.5f, 1.5f}), "Back"},  // only the back one there
        {screenOf({3, 0}), "LaterSameZ"},  // same z: later in tree order is on top
        {screenOf({-3, 0}), "Child"},      // children come after their parent
        {screenOf({-3.8f, 0}), "Parent"},
        {{50, 50}, "ButtonOnPanel"},  // interface, front-most element first
        {{300, 50}, "Panel"},         // the panel blocks the world behind it
        {screenOf({0, -4}), ""},      // nothing
    };
    for (const Case& c : cases) {
        GameObject* hit = input->pick(c.screen).object;
        EXPECT_EQ(hit ? hit->name() : std::string(), c.target) << c.screen.x << "," << c.screen.y;
    }
    // The same holds for real taps: only the front-most target hears of them.
    tap(screenOf({0, 0}));
    tap({300, 50});
    EXPECT_EQ(
        joined(),
        "Front:enter Front:down Front:up Front:click Front:exit "
        "Panel:enter Panel:look-pressed Panel:down Panel:look-normal Panel:up Panel:click Panel:press() "
        "Panel:exit");
}

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnExactlyTheSameObject) {
    GameObject* a = box("A", {-2, 0, 0});
    box("B", {2, 0, 0});
    box("Child", {-2, 0.25f, -1}, {0.5f, 0.5f}, a);
    const glm::vec2 onA = screenOf({-2, -0.3f}), onB = screenOf({2, 0}), onChild = screenOf({-2, 0.25f});

    struct Case {
        const char* name;
        std::vector<glm::vec2> path;  // press at the first point, move through the rest, release at the last
        const char* expected;
    };
    const Case cases[] = {
        {"same object", {onA, onA}, "A:enter A:down A:up A:click"},
        {"released elsewhere", {onA, onB}, "A:enter A:down A:exit B:enter A:up"},
        {"left and came back", {onA, onB, onA}, "A:enter A:down A:exit B:enter B:exit A:enter A:up A:click"},
        {"released on a child", {onA, onChild}, "A:enter A:down A:exit Child:enter A:up"},
        {"pressed on nothing", {screenOf({0, 3}), onA}, "A:enter"},
    };
    for (const Case& c : cases) {
        log.clear();
        input->pointerDown(c.path.front());
        core.frame();
        for (size_t i = 1; i + 1 < c.path.size(); ++i) {
            input->pointerMove(c.path[i]);
            core.frame();
        }
        input->pointerUp(c.path.back());
        core.frame();
        // Drags are not part of this comparison.
        std::erase_if(log, [](const std::string& s) { return s.ends_with(":drag"); });
        EXPECT_EQ(joined(), c.expected) << c.name;
        input->pointerLeave();
        core.frame();
    }
}

TEST_F(PointerTest, DragComesEveryFrameAfterThePressUntilTheRelease) {
    GameObject* a = box("A", {0, 0, 0});
    const glm::vec2 start = screenOf({0, 0});
    input->pointerDown(start);
    core.frame();
    EXPECT_EQ(joined(), "A:enter A:down");  // no drag in the frame of the press
    log.clear();
    core.frame(3);  // held still: still one drag per frame
    EXPECT_EQ(joined(), "A:drag A:drag A:drag");
    log.clear();
    // Far off the object the drag goes on, with the movement as deltas.
    for (int i = 1; i <= 4; ++i) {
        input->pointerMove(start + glm::vec2(100.f * i, 0));
        core.frame();
    }
    EXPECT_EQ(joined(), "A:exit A:drag A:drag A:drag A:drag");
    EXPECT_FLOAT_EQ(a->getComponent<Recorder>()->dragDelta.x, 400.f);
    log.clear();
    input->pointerUp(start + glm::vec2(400, 0));
    core.frame(3);
    EXPECT_EQ(joined(), "A:up");
}

TEST_F(PointerTest, APressInsideAScrollViewThatMovesBecomesTheViewsDrag) {
    GameObject* view = core->world().createObject("View");
    view->addComponent<ScrollRecorder>()->log = &log;
    ui->rects.push_back({view, engine::ScreenRect{{0, 0}, {540, 400}}});
    GameObject* card = core->world().createObject("Card", view);
    card->addComponent<Recorder>()->log = &log;
    ui->rects.push_back({card, engine::ScreenRect{{100, 100}, {200, 200}}});

    // A still tap on the card is the card's click.
    tap({150, 150});
    EXPECT_EQ(
        joined(),
        "Card:enter Card:look-pressed Card:down Card:look-normal Card:up Card:click Card:press() Card:exit");
    log.clear();

    // A few pixels of wobble still click; past the slop the view scrolls.
    input->pointerDown({150, 150});
    core.frame();
    input->pointerMove({155, 150});
    core.frame();
    EXPECT_EQ(joined(), "Card:enter Card:look-pressed Card:down Card:drag");
    log.clear();
    input->pointerMove({120, 150});
    core.frame();
    input->pointerMove({60, 150});
    core.frame();
    EXPECT_EQ(joined(), "Card:look-normal Card:up View:drag Card:exit View:enter View:drag");
    EXPECT_FLOAT_EQ(view->getComponent<ScrollRecorder>()->dragDelta.x, -90.f)
        << "the whole movement since the press";
    log.clear();
    input->pointerUp({60, 150});
    core.frame();
    EXPECT_EQ(joined(), "View:up") << "no click on the card";
}

TEST_F(PointerTest, HoverFollowsObjectsMovingUnderAStillPointer) {
    GameObject* a = box("A", {0, 0, 0});
    input->pointerMove(screenOf({0, 0}));  // a mouse hovering, not pressed
    core.frame();
    a->transform().setPosition({5, 0, 0});
    core.frame();
    a->transform().setPosition({0, 0, 0});
    core.frame();
    input->pointerLeave();
    core.frame();
    EXPECT_EQ(joined(), "A:enter A:exit A:enter A:exit");
}

TEST_F(PointerTest, TargetsThatVanishMidPressGetNoMoreEvents) {
    GameObject* a = box("A", {0, 0, 0});
    GameObject* b = box("B", {0, 0, 1});  // behind A
    const glm::vec2 p = screenOf({0, 0});
    input->pointerDown(p);
    core.frame();
    core->world().destroy(a);
    core.frame(2);
    input->pointerUp(p);
    core.frame();
    EXPECT_EQ(input->pointer().pressTarget(), nullptr);
    // A, pending destruction, is no longer hit but lives to the end of that
    // frame; after that nothing more reaches it, and B was never pressed.
    EXPECT_EQ(joined(), "A:enter A:down A:exit B:enter A:drag");

    // A deactivated target is skipped the same way, and a disabled component hears nothing.
    log.clear();
    b->getComponent<Recorder>()->setEnabled(false);
    tap(p);
    EXPECT_EQ(joined(), "");
    b->getComponent<Recorder>()->setEnabled(true);
    input->pointerDown(p);
    core.frame();
    b->setActive(false);
    core.frame();
    input->pointerUp(p);
    core.frame();
    EXPECT_EQ(joined(), "B:enter B:down");
}

TEST_F(PointerTest, MouseAndFirstFingerAreOnePointerWithoutTouchEcho) {
    box("A", {0, 0, 0});
    const glm::vec2 centre = screenOf({0, 0});
    auto send = [&](SDL_Event e) { input->handleEvent(e); };
    auto mouse = [](Uint32 type, glm::vec2 p, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = int(p.x);
            e.motion.y = int(p.y);
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(p.x);
            e.button.y = int(p.y);
        }
        return e;
    };
    auto finger = [&](Uint32 type, SDL_FingerID id, glm::vec2 p) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = p.x / 540.f;  // normalised to the window
        e.tfinger.y = p.y / 1080.f;
        return e;
    };
    // A touch: the finger events, plus SDL's mouse copies, plus a second finger elsewhere.
    send(finger(SDL_FINGERDOWN, 1, centre));
    send(mouse(SDL_MOUSEBUTTONDOWN, centre, SDL_TOUCH_MOUSEID));
    send(finger(SDL_FINGERDOWN, 2, {10, 10}));
    core.frame();
    send(finger(SDL_FINGERUP, 2, {10, 10}));
    send(finger(SDL_FINGERUP, 1, centre));
    send(mouse(SDL_MOUSEBUTTONUP, centre, SDL_TOUCH_MOUSEID));
    core.frame();
    EXPECT_EQ(joined(), "A:enter A:down A:up A:click A:exit");

    // The mouse keeps hovering after its release; right-button presses are not the pointer.
    log.clear();
    send(mouse(SDL_MOUSEMOTION, centre, 0));
    send(mouse(SDL_MOUSEBUTTONDOWN, centre, 0));
    send(mouse(SDL_MOUSEBUTTONUP, centre, 0));
    SDL_Event right = mouse(SDL_MOUSEBUTTONDOWN, centre, 0);
    right.button.button = SDL_BUTTON_RIGHT;
    send(right);
    core.frame();
    EXPECT_EQ(joined(), "A:enter A:down A:up A:click");
}

TEST_F(PointerTest, DraggableFollowsThePointerKeepingItsGrabOffset) {
    GameObject* a = box("A", {1, 1, 0}, {2, 2});
    a->addComponent<engine::Draggable2D>();
    const glm::vec2 grab = screenOf({1.5f, 1.5f});
    input->pointerDown(grab);
    core.frame();
    input->pointerMove(grab + glm::vec2(200, 100));  // 2 units right, 1 down
    core.frame();
    input->pointerUp(grab + glm::vec2(200, 100));
    core.frame();
    EXPECT_NEAR(a->transform().position().x, 3.f, 1e-4);
    EXPECT_NEAR(a->transform().position().y, 0.f, 1e-4);
}

}  // namespace

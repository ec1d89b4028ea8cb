// A full-screen panel of a scene puts away the buttons that would lie over
// it, on the shipped garden: the catalogue's close button is the front-most
// thing at its place while the catalogue is open (the help button lay over
// it), and closing brings back exactly what was shown before.
#include <gtest/gtest.h>

#include "../game_scene_fixture.h"
#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "shell/show_hide.h"

namespace {

using engine::GameObject;

struct CatalogueCover : gametest::GameScene {
    CatalogueCover() : GameScene("panelhides", "Garden") {}
    tavelle::ShowHide* catalogue() {
        return at("GardenCanvas/CatalogueScreen")->getComponent<tavelle::ShowHide>();
    }
    // The object a finger at the centre of `path` would reach.
    GameObject* reached(const std::string& path) {
        auto* input = e->system<engine::InputSystem>();
        const auto p = input->screenPointOf(*at(path));
        return p ? input->pick(*p).object : nullptr;
    }
};

TEST_F(CatalogueCover, TheCloseButtonIsFrontMostWhileTheCatalogueIsOpen) {
    open();
    ASSERT_TRUE(shown("Lesson/Help"));
    catalogue()->Show();
    e.frame(2);
    EXPECT_FALSE(shown("Lesson/Help"));
    EXPECT_FALSE(shown("GardenCanvas/Book"));
    const std::string close = "GardenCanvas/CatalogueScreen/Frame/Close";
    GameObject* hit = reached(close);
    while (hit && hit->path() != close) hit = hit->parent();
    EXPECT_NE(hit, nullptr) << "a tap on the close button reaches something else";
    catalogue()->Hide();
    e.frame(2);
    EXPECT_TRUE(shown("Lesson/Help"));
    EXPECT_TRUE(shown("GardenCanvas/Book"));
}

TEST_F(CatalogueCover, WhatWasHiddenBeforeStaysHiddenAfterClosing) {
    open();
    at("Lesson/Help")->setActive(false);
    catalogue()->Show();
    e.frame(2);
    catalogue()->Hide();
    e.frame(2);
    EXPECT_FALSE(shown("Lesson/Help"));
    EXPECT_TRUE(shown("GardenCanvas/Book"));
}

}  // namespace

// The visitors' bell of the shell's top bar and the help button of the
// places that have one: a waiting visitor's bell lies clear of the help
// button, so a tap meant for one never reaches the other.
#include <gtest/gtest.h>

#include "../game_scene_fixture.h"
#include "engine/render/render_system.h"

namespace {

struct BellPlace : gametest::GameScene {
    BellPlace() : GameScene("bellplace", "Shell") {}
    std::optional<glm::vec4> rectOf(const std::string& path) {
        auto* r = e->system<engine::RenderSystem>();
        engine::GameObject* o = at(path);
        return r && o ? r->screenRect(*o) : std::nullopt;
    }
};

TEST_F(BellPlace, TheBellLiesClearOfTheHelpButton) {
    open();
    for (const char* place : {"Garden", "Kitchen"}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(e->scenes().loadSceneNow(place));
        at("ShellCanvas/TopBar/Visitors/Bell")->setActive(true);
        // The help button comes a moment after the place opens.
        seconds(2);
        ASSERT_TRUE(shown("Lesson/Help"));
        const auto bell = rectOf("ShellCanvas/TopBar/Visitors/Bell");
        const auto help = rectOf("Lesson/Help");
        ASSERT_TRUE(bell && help);
        const bool apart = bell->x + bell->z <= help->x || help->x + help->z <= bell->x ||
                           bell->y + bell->w <= help->y || help->y + help->w <= bell->y;
        EXPECT_TRUE(apart) << "bell at " << bell->x << "," << bell->y << " help at " << help->x << ","
                           << help->y;
    }
}

}  // namespace

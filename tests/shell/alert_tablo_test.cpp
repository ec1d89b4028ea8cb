// The alert banner: how long a text stays up, and where the banner lies on
// the shipped shell (over none of its buttons).
#include "shell/alert_tablo.h"

#include <gtest/gtest.h>

#include "../game_scene_fixture.h"
#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"

namespace {

using tavelle::AlertTablo;

TEST(AlertTabloTime, GrowsWithTheTextBetweenAFloorAndACap) {
    struct Case {
        std::string text;
        double seconds;
    };
    const Case cases[] = {
        {"", AlertTablo::kMinSeconds},
        {"Not enough coins", AlertTablo::kMinSeconds},
        // 67 letters: one second to notice plus 67 / 15.
        {"Progress cannot be saved: the save file or its folder is read-only.", 1.0 + 67.0 / 15.0},
        // 45 letters of two bytes each count as 45, not 90.
        {[] {
             std::string s;
             for (int i = 0; i < 45; ++i) s += "ж";
             return s;
         }(),
         1.0 + 45.0 / 15.0},
        {std::string(400, 'a'), AlertTablo::kMaxSeconds},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(AlertTablo::DisplaySeconds(c.text), c.seconds) << c.text;
}

struct AlertPlace : gametest::GameScene {
    AlertPlace() : GameScene("alertplace", "Shell") { prefs.setString("LangName", "en_US"); }
    AlertTablo* alert() { return at("ShellCanvas/Alert")->getComponent<AlertTablo>(); }
    engine::InputSystem* input() { return e->system<engine::InputSystem>(); }
    // Whether a finger at the centre of `path` reaches `path` or a child of it.
    bool reaches(const std::string& path) {
        const auto p = input()->screenPointOf(*at(path));
        if (!p) return false;
        engine::GameObject* hit = input()->pick(*p).object;
        while (hit && hit->path() != path) hit = hit->parent();
        return hit != nullptr;
    }
};

TEST_F(AlertPlace, ALongNoticeCoversNoButtonAndStaysUntilRead) {
    open();
    alert()->ShowText("Progress cannot be saved: the save file or its folder is read-only.");
    e.frame(2);
    ASSERT_TRUE(shown("ShellCanvas/Alert/Banner"));
    for (const char* button : {"ShellCanvas/TopBar/Gear", "ShellCanvas/TopBar/Wallet",
                               "ShellCanvas/TopBar/Letters", "ShellCanvas/TopBar/Book"}) {
        if (shown(button)) {
            EXPECT_TRUE(reaches(button)) << button << " lies under the banner";
        }
    }
    // Still up after the old 2.5 s, gone once read.
    seconds(4);
    EXPECT_TRUE(shown("ShellCanvas/Alert/Banner"));
    seconds(2);
    EXPECT_FALSE(shown("ShellCanvas/Alert/Banner"));
    EXPECT_EQ(alert()->CurrentText(), "");
}

}  // namespace

// The supporters' list across a language switch: the shell's registry shares
// the loader, a switch to or from Russian fetches and stores the list of the
// new language, and the supporters' screen on display shows it at once.
#include <gtest/gtest.h>

#include <string>

#include "../game_scene_fixture.h"
#include "core/pool_objects.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "outreach/patreon_scroll.h"
#include "shell/localization/localization_manager.h"

namespace {

using namespace tavelle;

constexpr const char* kScreen = "ShellCanvas/SupportersScreen";
constexpr const char* kNames = "ShellCanvas/SupportersScreen/Panel/Names";

struct SupportersLanguage : gametest::GameScene {
    SupportersLanguage() : GameScene("supporters-lang", "Shell", false) {
        prefs.setString("LangName", "en_US");
        prefs.deleteKey("Patrons");
        prefs.deleteKey("vkPatrons");
    }
    std::string firstName() {
        engine::GameObject* o = at(kNames);
        if (!o) return "";
        const std::string& t = o->getComponent<engine::TextLabel>()->text;
        return t.substr(0, t.find('\n'));
    }
    void switchTo(const std::string& code) {
        LocalizationManager* m = LocalizationManager::Find(e->world());
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->CurrentLanguage(code));
        e.frame(3);
    }
};

TEST_F(SupportersLanguage, ASwitchBothWaysStoresAndShowsTheNewLanguagesList) {
    open();
    ASSERT_NE(PoolObjects::patreonScroll.get(), nullptr) << "the shell registers the supporters' loader";
    EXPECT_TRUE(PoolObjects::patreonScroll->itsLoader);
    EXPECT_EQ(prefs.getString("Patrons").rfind("Maren Holt,", 0), 0u);
    EXPECT_FALSE(prefs.hasKey("vkPatrons")) << "only the start language's list is fetched at start";

    at(kScreen)->setActive(true);
    e.frame(3);
    EXPECT_EQ(firstName(), "Maren Holt");

    switchTo("ru_RU");
    EXPECT_EQ(prefs.getString("vkPatrons").rfind("Анна Лесная,", 0), 0u);
    EXPECT_EQ(firstName(), "Анна Лесная") << "the open screen follows the switch";

    // Back: the English list is fetched again and the screen starts over.
    prefs.setString("Patrons", "stale");
    switchTo("en_US");
    EXPECT_EQ(prefs.getString("Patrons").rfind("Maren Holt,", 0), 0u);
    EXPECT_EQ(firstName(), "Maren Holt");

    // A screen opened after the switch reads the current language's list too.
    at(kScreen)->setActive(false);
    switchTo("ru_RU");
    at(kScreen)->setActive(true);
    e.frame(3);
    EXPECT_EQ(firstName(), "Анна Лесная");
}

}  // namespace

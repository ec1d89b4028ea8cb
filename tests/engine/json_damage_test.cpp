// Data files with a number beyond a double's range or a value of the wrong
// type: every loader reports the file as damaged, names it and the place,
// and goes on. Also byte-order marks and keys given twice.
#include <gtest/gtest.h>

#include <functional>

#include "core_fixture.h"
#include "engine/anim/animation_system.h"
#include "engine/art/sprite_manifest.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/synth_desc.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/text/font_catalog.h"

namespace {

using enginetest::CoreEngine;

struct DamageCase {
    const char* what;
    const char* file;  // written into the data folder
    const char* text;
    std::function<void(CoreEngine&)> load;
    const char* logged;  // a fragment of the line that reports the damage
};

void loadScene(CoreEngine& e) { EXPECT_FALSE(e->scenes().loadSceneNow("Damaged")); }
void buildScene(CoreEngine& e) { EXPECT_TRUE(e->scenes().loadSceneNow("Damaged")); }
void loadTemplate(CoreEngine& e) { EXPECT_EQ(e->scenes().instantiateTemplate("Damaged", nullptr), nullptr); }
void loadManifest(CoreEngine& e) {
    engine::SpriteManifest m;
    m.addManifestJson(*e->data().read("Art/sprites.json"), "Art/sprites.json");
}
void loadBankIndex(CoreEngine& e) {
    EXPECT_FALSE(engine::readNameList(*e->data().read("Audio/bank.json"), "Audio/bank.json"));
}
void loadEffects(CoreEngine& e) {
    std::vector<std::string> errors;
    EXPECT_TRUE(
        engine::parseEffectFile(*e->data().read("Audio/effects/cut.json"), "Audio/effects/cut.json", &errors)
            .empty());
    EXPECT_FALSE(errors.empty());
}
void loadMusic(CoreEngine& e) {
    EXPECT_FALSE(
        engine::parseMusicFile(*e->data().read("Audio/music/theme.json"), "theme", "Audio/music/theme.json"));
}
void loadFonts(CoreEngine& e) {
    engine::FontCatalog fonts;
    fonts.load(e->data());
}
void loadAnimation(CoreEngine& e) { engine::readAnimationController(e->data(), "Damaged"); }

TEST(JsonDamage, EveryLoaderReportsTheFileAndGoesOn) {
    const std::vector<DamageCase> cases = {
        {"scene, huge number", "Scenes/Damaged.json",
         "{\"roots\": [\n  {\"name\": \"A\", \"position\": [1e400, 0]}]}", loadScene,
         "Scenes/Damaged.json:2:30: the number 1e400 is too large"},
        {"scene, negative huge number", "Scenes/Damaged.json",
         "{\"roots\": [{\"name\": \"A\", \"scale\": -2E+999}]}", loadScene,
         "Scenes/Damaged.json:1:35: the number -2E+999 is too large"},
        {"scene, \"persistent\" not a flag", "Scenes/Damaged.json",
         "{\"roots\": [{\"name\": \"A\", \"persistent\": \"yes\"}]}", buildScene,
         "\"persistent\" must be true or false"},
        {"scene, \"add\" not a flag", "Scenes/Damaged.json",
         "{\"roots\": [{\"name\": \"A\", \"components\": [{\"type\": \"Mask\", \"add\": 1}]}]}", buildScene,
         "Mask.add must be true or false"},
        {"template, huge number", "Templates/Damaged.json", "{\"name\": \"T\", \"rotation\": 1e400}",
         loadTemplate, "Templates/Damaged.json:1:27: the number 1e400 is too large"},
        {"sprite manifest, huge number", "Art/sprites.json", "{\"sprites\": {\"a\": {\"ppu\": 1e400}}}",
         loadManifest, "Art/sprites.json:1:27: the number 1e400 is too large"},
        {"sprite manifest, border side not a number", "Art/sprites.json",
         "{\"sprites\": {\"a\": {\"file\": \"a.svg\", \"border\": {\"left\": \"wide\"}}}}", loadManifest,
         "Art/sprites.json: sprite \"a\": the sides of \"border\" must be numbers"},
        {"sound bank index, huge number", "Audio/bank.json", "{\"effects\": [], \"volume\": 1e400}",
         loadBankIndex, "Audio/bank.json: broken JSON at line 1, column 27: the number 1e400 is too large"},
        {"effects file, huge number", "Audio/effects/cut.json",
         "{\"effects\": {\"cut\": {\"duration\": 1e400}}}", loadEffects,
         "Audio/effects/cut.json: broken JSON at line 1, column 34"},
        {"music file, huge number", "Audio/music/theme.json", "{\"tempo\": 1e400}", loadMusic,
         "Audio/music/theme.json: broken JSON at line 1, column 11"},
        {"font table, huge number", "Fonts/fonts.json", "{\"sizeAdjust\": {\"Serif\": 1e400}}", loadFonts,
         "Fonts/fonts.json:1:26: the number 1e400 is too large"},
        {"animation, huge number", "Animations/Damaged.json", "{\"states\": {\"A\": {\"length\": 1e400}}}",
         loadAnimation, "Animations/Damaged.json:1:29: the number 1e400 is too large"},
        {"animation, property not a name", "Animations/Damaged.json",
         "{\"states\": {\"A\": {\"length\": 1, \"tracks\": [{\"property\": 5, \"keys\": []}]}}}",
         loadAnimation, "Animations/Damaged.json: state \"A\" track 0: unknown property"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        CoreEngine e("jsondamage");
        e.write(c.file, c.text);
        engine::LogCapture log;
        EXPECT_NO_THROW(c.load(e));
        EXPECT_TRUE(log.contains(c.logged)) << ::testing::PrintToString(log.lines());
    }
}

TEST(JsonDamage, ByteOrderMarkIsSkippedAndKeysGivenTwiceAreReported) {
    EXPECT_EQ(engine::withoutByteOrderMark("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(engine::withoutByteOrderMark("{}"), "{}");

    CoreEngine e("jsondamage");
    e.write("Scenes/Twice.json",
            "\xEF\xBB\xBF{\"roots\": [{\"name\": \"Shell\"}, {\"name\": \"Lamp\", "
            "\"position\": [1, 2], \"position\": [3, 4]}]}");
    engine::LogCapture log;
    ASSERT_TRUE(e->scenes().loadSceneNow("Twice"));
    EXPECT_TRUE(
        log.contains("json: Scenes/Twice.json: the object \"Lamp\" at roots[1] has the key \"position\" "
                     "more than once; the last one counts"))
        << ::testing::PrintToString(log.lines());
    EXPECT_FLOAT_EQ(e->world().find("Lamp")->transform().localPosition().x, 3.f);
}

}  // namespace

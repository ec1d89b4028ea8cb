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
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/text/font_catalog.h"

namespace {

using enginetest::CoreEngine;

// Writes one faulty data file into a fresh engine's folder, runs the loader that reads it, and
// looks for the expected fragment in the captured log. Two tables of rows drive this: the first
// has text the JSON reader refuses and values of the wrong type, the second has numbers that parse
// but do not fit their field. A row's load function holds its own checks on what the loader
// returned or kept, so a row can cover the result as well as the report. The remaining tests take
// the number check by itself, then the byte-order mark and repeated keys.
struct DamageCase {
    const char* what;
    const char* file;  // written into the data folder
    const char* text;
    std::function<void(CoreEngine&)> load;
    const char* logged;  // a fragment of the line that reports the damage
};

// For text that cannot be parsed: the whole scene is refused.
void loadScene(CoreEngine& e) { EXPECT_FALSE(e->scenes().loadSceneNow("Damaged")); }
// For a readable file with a bad value in it: the load still succeeds and only the log tells of
// the damage.
void buildScene(CoreEngine& e) { EXPECT_TRUE(e->scenes().loadSceneNow("Damaged")); }
// An unreadable template yields null, not a partly built object.
void loadTemplate(CoreEngine& e) { EXPECT_EQ(e->scenes().instantiateTemplate("Damaged", nullptr), nullptr); }
void loadManifest(CoreEngine& e) {
    engine::SpriteManifest m;
    // The result of read() is dereferenced unchecked, so a row using this function must write
    // exactly this path.
    m.addManifestJson(*e->data().read("Art/sprites.json"), "Art/sprites.json");
}
void loadBankIndex(CoreEngine& e) {
    // Broken text gives an empty result, which is distinct from a list that has no names.
    EXPECT_FALSE(engine::readNameList(*e->data().read("Audio/bank.json"), "Audio/bank.json"));
}
void loadEffects(CoreEngine& e) {
    std::vector<std::string> errors;
    EXPECT_TRUE(
        engine::parseEffectFile(*e->data().read("Audio/effects/cut.json"), "Audio/effects/cut.json", &errors)
            .empty());
    // The caller's list must receive the error too; the table loop separately checks that it
    // reached the log.
    EXPECT_FALSE(errors.empty());
}
void loadMusic(CoreEngine& e) {
    EXPECT_FALSE(
        engine::parseMusicFile(*e->data().read("Audio/music/theme.json"), "theme", "Audio/music/theme.json"));
}
void loadFonts(CoreEngine& e) {
    engine::FontCatalog fonts;
    // Nothing is returned to check here, so these rows rest on the log line and on no exception
    // escaping.
    fonts.load(e->data());
}
void loadAnimation(CoreEngine& e) { engine::readAnimationController(e->data(), "Damaged"); }

TEST(JsonDamage, EveryLoaderReportsTheFileAndGoesOn) {
    // Where a fragment gives a place, line and column count from 1 and point at the first
    // character of the number. In the first row the second line starts with two spaces, and the 1
    // of 1e400 is its 30th character. A minus sign belongs to the number, so column 35 in the
    // second row is the sign itself.
    const std::vector<DamageCase> cases = {
        {"scene, huge number", "Scenes/Damaged.json",
         "{\"roots\": [\n  {\"name\": \"A\", \"position\": [1e400, 0]}]}", loadScene,
         "Scenes/Damaged.json:2:30: the number 1e400 is too large"},
        {"scene, negative huge number", "Scenes/Damaged.json",
         "{\"roots\": [{\"name\": \"A\", \"scale\": -2E+999}]}", loadScene,
         "Scenes/Damaged.json:1:35: the number -2E+999 is too large"},
        // JSON has no NaN or Infinity; the reader refuses them like any broken text.
        {"scene, NaN", "Scenes/Damaged.json", "{\"roots\": [{\"name\": \"A\", \"scale\": NaN}]}", loadScene,
         "Scenes/Damaged.json:1:"},
        {"scene, Infinity", "Scenes/Damaged.json", "{\"roots\": [{\"name\": \"A\", \"scale\": -Infinity}]}",
         loadScene, "Scenes/Damaged.json:1:"},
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
        // Several rows share a load function, so a failure inside it needs the row's name to be
        // traced.
        SCOPED_TRACE(c.what);
        // A new engine for each row: many rows write the same path and create an object named "A",
        // and leftovers would mix with the next row's result.
        CoreEngine e("jsondamage");
        e.write(c.file, c.text);
        // Capturing starts after the engine is built and the file is written, so only lines logged
        // from the load onward can match.
        engine::LogCapture log;
        EXPECT_NO_THROW(c.load(e));
        EXPECT_TRUE(log.contains(c.logged)) << ::testing::PrintToString(log.lines());
    }
}

// Numbers that fit a double but not the field they are meant for: too large
// for a float (1e39), or too large for an int whether written as a whole
// number (5000000000) or not (1e20, -1e20). Each is reported with the file
// and the place, the field keeps what it had, and loading goes on.
TEST(JsonDamage, NumbersTheirFieldCannotHoldAreReported) {
    // Gives null when the object or its renderer is missing, so the rows assert on it before
    // reading a field.
    auto sprite = [](CoreEngine& e) -> engine::SpriteRenderer* {
        engine::GameObject* a = e->world().find("A");
        return a ? a->getComponent<engine::SpriteRenderer>() : nullptr;
    };
    // Unlike loadManifest, hands the manifest back, so that a row can look at the entry that was
    // kept.
    auto manifestEntry = [](CoreEngine& e) {
        engine::SpriteManifest m;
        m.addManifestJson(*e->data().read("Art/sprites.json"), "Art/sprites.json");
        return m;
    };
    // A double reaches about 1.8e308, so the reader accepts all of these numbers and the refusal
    // comes from the field being filled. That is why the scene rows use buildScene, which expects
    // success. Some rows capture the two helpers above by reference, so the table must not outlive
    // this function.
    const std::vector<DamageCase> cases = {
        {"scene position, float", "Scenes/Damaged.json",
         "{\"roots\": [{\"name\": \"A\", \"position\": [1e39, 2]}]}",
         [](CoreEngine& e) {
             buildScene(e);
             // The position is refused as a whole: the 2 would fit, but y stays 0 as well.
             EXPECT_EQ(e->world().find("A")->transform().localPosition(), glm::vec3(0.f));
         },
         "scene: Scenes/Damaged.json: object \"A\": \"position\" must be"},
        {"scene scale, float", "Scenes/Damaged.json", "{\"roots\": [{\"name\": \"A\", \"scale\": -1e39}]}",
         [](CoreEngine& e) {
             buildScene(e);
             // An untouched scale is 1, not 0, so the object keeps its normal size.
             EXPECT_EQ(e->world().find("A")->transform().localScale(), glm::vec3(1.f));
         },
         "object \"A\": \"scale\" must be"},
        {"template rotation, float", "Templates/Damaged.json",
         "{\"root\": {\"name\": \"T\", \"rotation\": 3.5e38}}",
         [](CoreEngine& e) { EXPECT_NE(e->scenes().instantiateTemplate("Damaged", nullptr), nullptr); },
         "Templates/Damaged.json: object \"T\": \"rotation\" must be"},
        {"component colour, float", "Scenes/Damaged.json",
         "{\"roots\": [{\"name\": \"A\", \"components\": [{\"type\": \"SpriteRenderer\", \"color\": [1e39, "
         "0, 0, 1]}]}]}",
         [&](CoreEngine& e) {
             buildScene(e);
             // A failed ASSERT leaves only this lambda; the loop still goes on to check the log.
             ASSERT_TRUE(sprite(e));
             // Green and blue were given as 0, which is valid, yet they stay 1: one bad channel
             // drops the whole colour.
             EXPECT_EQ(sprite(e)->color, glm::vec4(1.f));
         },
         "object \"A#SpriteRenderer.color\": the number 1e+39 is too large for a float"},
        {"component int, whole number", "Scenes/Damaged.json",
         "{\"roots\": [{\"name\": \"A\", \"components\": [{\"type\": \"SpriteRenderer\", \"orderInLayer\": "
         "5000000000}]}]}",
         [&](CoreEngine& e) {
             buildScene(e);
             ASSERT_TRUE(sprite(e));
             // Cutting 5000000000 down to 32 bits would give 705032704; the 0 shows that no such
             // conversion took place.
             EXPECT_EQ(sprite(e)->orderInLayer, 0);
         },
         "object \"A#SpriteRenderer.orderInLayer\": the number 5000000000 is outside -2147483648 .. "
         "2147483647"},
        {"component int, negative whole number", "Scenes/Damaged.json",
         "{\"roots\": [{\"name\": \"A\", \"components\": [{\"type\": \"SpriteRenderer\", \"orderInLayer\": "
         "-5000000000}]}]}",
         buildScene, "the number -5000000000 is outside -2147483648 .. 2147483647"},
        {"component int, 1e20", "Scenes/Damaged.json",
         "{\"roots\": [{\"name\": \"A\", \"components\": [{\"type\": \"SpriteRenderer\", \"orderInLayer\": "
         "-1e20}]}]}",
         buildScene, "object \"A#SpriteRenderer.orderInLayer\": expects an integer"},
        {"particle gradient time, float", "Scenes/Damaged.json",
         "{\"roots\": [{\"name\": \"A\", \"components\": [{\"type\": \"ParticleSystem\", \"colorOverLife\": "
         "[{\"time\": 1e39, \"color\": \"#ffffff\"}]}]}]}",
         buildScene,
         "object \"A#ParticleSystem.colorOverLife\": \"time\" the number 1e+39 is too large for a float"},
        {"sprite manifest ppu, float", "Art/sprites.json",
         "{\"sprites\": {\"a\": {\"file\": \"a.svg\", \"ppu\": 1e39}}}",
         [&](CoreEngine& e) {
             auto m = manifestEntry(e);
             ASSERT_TRUE(m.find("a"));
             EXPECT_GT(m.find("a")->pixelsPerUnit, 0.f);
             // The upper bound matters because an infinite value would pass the check above it.
             EXPECT_LT(m.find("a")->pixelsPerUnit, 1e6f);
         },
         "art: Art/sprites.json: sprite \"a\": \"ppu\" must be a positive number"},
        {"sprite manifest border, float", "Art/sprites.json",
         "{\"sprites\": {\"a\": {\"file\": \"a.svg\", \"border\": [1, 2, 3, 1e39]}}}",
         [&](CoreEngine& e) {
             auto m = manifestEntry(e);
             ASSERT_TRUE(m.find("a"));
             // As with the position, three usable sides do not save a border whose fourth is too
             // large.
             EXPECT_EQ(m.find("a")->border, glm::vec4(0.f));
         },
         "sprite \"a\": \"border\" must be [left, top, right, bottom]"},
        {"animation length, float", "Animations/Damaged.json", "{\"states\": {\"A\": {\"length\": 1e39}}}",
         loadAnimation, "Animations/Damaged.json: state \"A\": \"length\""},
        {"effects file, float", "Audio/effects/cut.json", "{\"effects\": {\"cut\": {\"duration\": 1e39}}}",
         loadEffects, "Audio/effects/cut.json: effect 'cut': 'duration' is 1e+39"},
        {"font table, float", "Fonts/fonts.json", "{\"sizeAdjust\": {\"Serif\": 1e39}}", loadFonts,
         "Fonts/fonts.json: size adjustment of \"Serif\" must be a number"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        CoreEngine e("jsondamage");
        e.write(c.file, c.text);
        engine::LogCapture log;
        // The loader must deal with the bad number itself; an exception that gets out fails the
        // row.
        EXPECT_NO_THROW(c.load(e));
        EXPECT_TRUE(log.contains(c.logged)) << ::testing::PrintToString(log.lines());
    }
}

// A number that fits comes back as a value equal to it, and one that does not fit comes back as an
// empty result. The integer checks sit on both sides of each limit, where a wrong comparison would
// show.
TEST(JsonDamage, CheckedNumberTakesWhatTheTypeHolds) {
    using engine::checkedNumber;
    using engine::Json;
    EXPECT_EQ(checkedNumber<float>(Json(3.5)), 3.5f);
    // Just inside the range, as the largest float is about 3.4028e38.
    EXPECT_EQ(checkedNumber<float>(Json(-3.4e38)), -3.4e38f);
    EXPECT_FALSE(checkedNumber<float>(Json(1e39)));
    // Text is not converted, even when it spells a number.
    EXPECT_FALSE(checkedNumber<float>(Json("1")));
    EXPECT_EQ(checkedNumber<double>(Json(1e300)), 1e300);
    EXPECT_EQ(checkedNumber<int>(Json(2147483647)), 2147483647);
    // Written as a long long because 2147483648 is read before the minus is applied and does not
    // fit an int.
    EXPECT_EQ(checkedNumber<int>(Json(-2147483648LL)), -2147483648LL);
    EXPECT_FALSE(checkedNumber<int>(Json(2147483648LL)));
    EXPECT_FALSE(checkedNumber<int>(Json(-2147483649LL)));
    EXPECT_FALSE(checkedNumber<int>(Json(2.0)));  // whole numbers are written as such
    // A cast would wrap -1 to 4294967295.
    EXPECT_FALSE(checkedNumber<unsigned>(Json(-1)));
    // This is 2^64 - 1; cast to a signed 64-bit integer it would turn into -1.
    EXPECT_FALSE(checkedNumber<std::int64_t>(Json(18446744073709551615ULL)));
    // The value must not pass through a double on the way, which would round it up to 2^64.
    EXPECT_EQ(checkedNumber<std::uint64_t>(Json(18446744073709551615ULL)), 18446744073709551615ULL);
    std::string why;
    // The second argument is optional and receives the reason, worded as in the log lines of the
    // table above.
    EXPECT_FALSE(checkedNumber<std::int16_t>(Json(40000), &why));
    EXPECT_EQ(why, "the number 40000 is outside -32768 .. 32767");
}

TEST(JsonDamage, ByteOrderMarkIsSkippedAndKeysGivenTwiceAreReported) {
    // The hex escape ends at the brace, which is no hex digit, so the text is the three bytes of
    // the mark followed by "{}".
    EXPECT_EQ(engine::withoutByteOrderMark("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(engine::withoutByteOrderMark("{}"), "{}");

    CoreEngine e("jsondamage");
    // The mark stands in front of a real scene here, so the scene loader has to skip it too.
    // "Shell" comes first to put "Lamp" at index 1, which shows that the report counts from 0 and
    // names the right object.
    e.write("Scenes/Twice.json",
            "\xEF\xBB\xBF{\"roots\": [{\"name\": \"Shell\"}, {\"name\": \"Lamp\", "
            "\"position\": [1, 2], \"position\": [3, 4]}]}");
    engine::LogCapture log;
    // A repeated key is reported but does not stop the load.
    ASSERT_TRUE(e->scenes().loadSceneNow("Twice"));
    EXPECT_TRUE(
        log.contains("json: Scenes/Twice.json: the object \"Lamp\" at roots[1] has the key \"position\" "
                     "more than once; the last one counts"))
        << ::testing::PrintToString(log.lines());
    // The x of the second pair, [3, 4]; the first pair would give 1.
    EXPECT_FLOAT_EQ(e->world().find("Lamp")->transform().localPosition().x, 3.f);
}

}  // namespace

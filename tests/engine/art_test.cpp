// The art pipeline: the shipped SVG files follow the rules, rasterize at
// their manifest size, go through the disk cache, and bad or missing art
// degrades to a logged placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/art/raster_cache.h"
#include "engine/art/sprite_manifest.h"
#include "engine/art/sprite_rasterizer.h"
#include "engine/art/svg_rasterizer.h"
#include "engine/core/data_folder.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/render/sprite_store.h"
#include "prefs_test_util.h"
#include "render_test_util.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// An unreadable path gives an empty string, not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Native size 40 by 20: the left half is opaque red, the right half is blue at half opacity.
// Several tests below depend on these numbers; at scale 0.5 it becomes 20 by 10.
const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect x="0" y="0" width="20" height="20" fill="#ff0000"/><rect x="20" y="0" width="20" height="20" fill="#0000ff" opacity="0.5"/></svg>)";

TEST(Art, ShippedArtUsesNoTextOrImagesAndMatchesTheManifest) {
    const fs::path art = fs::path(TAVELLE_SOURCE_DIR) / "data" / "Art";
    // The main manifest, then the folders' own ones (the game reads them so).
    std::optional<Json> manifest = Json::object();
    if (fs::exists(art / "sprites.json"))
        manifest = parseJson(readFile(art / "sprites.json"), "sprites.json");
    ASSERT_TRUE(manifest);
    std::vector<fs::path> parts;
    for (auto& e : fs::recursive_directory_iterator(art))
        if (e.path().filename() == "sprites.json" && e.path().parent_path() != art) parts.push_back(e.path());
    // Directory iteration has no fixed order, and the merge below lets a later part win, so the
    // order must be settled here.
    std::sort(parts.begin(), parts.end());
    for (auto& part : parts) {
        auto table = parseJson(readFile(part), part.string());
        ASSERT_TRUE(table) << part;
        // The merge works key by key: a later part replaces the keys it repeats and leaves the
        // rest. If one part gives "size" and a later one "ppu", the entry ends up with both. Notes
        // (names starting with '_') and entries that are not objects are passed over.
        for (auto& [name, entry] : table->items())
            if (!name.empty() && name[0] != '_' && entry.is_object()) (*manifest)[name].update(entry);
    }
    int files = 0;
    for (auto& e : fs::recursive_directory_iterator(art)) {
        if (e.path().extension() != ".svg") continue;
        ++files;
        const std::string bytes = readFile(e.path());
        const std::string name = e.path().stem().string();
        EXPECT_EQ(svgForbiddenElement(bytes), "") << name << " uses a forbidden element";
        std::string err;
        auto size = svgNativeSize(bytes, &err);
        ASSERT_TRUE(size.has_value()) << name << ": " << err;
        if (manifest && manifest->contains(name) && (*manifest)[name].contains("size")) {
            EXPECT_EQ((*manifest)[name]["size"][0].get<float>(), size->x) << name;
            EXPECT_EQ((*manifest)[name]["size"][1].get<float>(), size->y) << name;
        }
    }
    // Guards against a pass with nothing checked, as when the folder is nearly empty.
    EXPECT_GT(files, 10);
}

TEST(Art, ForbiddenElementsAreFound) {
    // The expected value is the element's local name, or empty if nothing is forbidden: "svg:text"
    // is reported as "text", and a line break ends a name just as '>' or a space does.
    struct Case {
        const char* svg;
        const char* expected;
    } cases[] = {
        {"<svg><rect/></svg>", ""},
        {"<svg><text x='1'>Hi</text></svg>", "text"},
        {"<svg><svg:text>Hi</svg:text></svg>", "text"},
        {"<svg><image href='a.png'/></svg>", "image"},
        {"<svg><textPath/><imageish/></svg>", ""},  // other names that only start alike
        {"<svg><g><text\n>x</text></g></svg>", "text"},
    };
    for (auto& c : cases) EXPECT_EQ(svgForbiddenElement(c.svg), c.expected) << c.svg;
}

TEST(Art, RasterizesToTheRequestedSizeWithStraightAlpha) {
    std::string err;
    // Twice the native size, so the red and blue halves meet at x = 40; the samples at x = 10 and
    // x = 70 lie well inside one colour each.
    auto b = rasterizeSvg(kSquare, 80, 40, &err);
    ASSERT_TRUE(b.has_value()) << err;
    EXPECT_EQ(b->width, 80);
    EXPECT_EQ(b->height, 40);
    const uint8_t* red = b->at(10, 20);
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[3], 255);
    const uint8_t* blue = b->at(70, 20);  // half transparent: colour not darkened by premultiplying
    // Premultiplied blue would read about 255 * 0.5 = 128 here, the same as the alpha; straight
    // alpha keeps it near 255.
    EXPECT_GE(blue[2], 250);
    EXPECT_NEAR(blue[3], 128, 2);
}

TEST(Art, DamagedFilesFailWithAReason) {
    for (const char* bad : {"", "not svg at all", "<svg width='10' height='10'><rect", "<html></html>"}) {
        // A fresh string for each input, so an earlier message cannot stand in for a missing one.
        std::string err;
        EXPECT_FALSE(rasterizeSvg(bad, 10, 10, &err).has_value()) << bad;
        EXPECT_FALSE(err.empty()) << bad;
    }
    std::string err;
    EXPECT_FALSE(rasterizeSvg(kSquare, 0, 10, &err).has_value());
    EXPECT_NE(err.find("size"), std::string::npos);
}

TEST(Art, ManifestReadsPivotBorderAndReportsBadEntries) {
    SpriteManifest m;
    LogCapture logs;
    m.addManifestJson(R"({
      "_about": "notes are skipped",
      "panel": {"file": "UI/panel.svg", "pivot": [0.5, 1.0], "ppu": 50, "border": [10, 20, 30, 40]},
      "1._Морковь-1": {"file": "Art/Ingredients/carrot.svg"},
      "broken": {"pivot": "middle"},
      "odd": {"file": "x.svg", "ppu": -3, "border": [1, 2]}})",
                      "test.json");
    const SpriteInfo* p = m.find("panel");
    ASSERT_NE(p, nullptr);
    // The path was given relative to "Art", so the folder is put in front; carrot.svg below
    // already starts with "Art/" and keeps its path.
    EXPECT_EQ(p->file, "Art/UI/panel.svg");
    // The y value is flipped on reading: 1 - 1.0 = 0, while x stays 0.5.
    EXPECT_EQ(p->pivot, glm::vec2(0.5f, 0.f));  // bottom-centre in the file's y-down terms
    EXPECT_EQ(p->pixelsPerUnit, 50.f);
    EXPECT_EQ(p->border, glm::vec4(10, 20, 30, 40));
    ASSERT_NE(m.find("1._Морковь-1"), nullptr);
    EXPECT_EQ(m.find("1._Морковь-1")->file, "Art/Ingredients/carrot.svg");
    EXPECT_EQ(m.find("broken"), nullptr);
    EXPECT_EQ(m.find("_about"), nullptr);
    ASSERT_NE(m.find("odd"), nullptr);
    // A bad ppu falls back to 100 and the entry stays, unlike the bad pivot above, which drops the
    // whole entry.
    EXPECT_EQ(m.find("odd")->pixelsPerUnit, 100.f);
    EXPECT_TRUE(logs.contains("sprite \"broken\""));
    EXPECT_TRUE(logs.contains("\"ppu\" must be a positive number"));
    EXPECT_TRUE(logs.contains("\"border\" must be"));
}

TEST(Art, FolderManifestsAddToTheMainOneInPathOrder) {
    prefs_test::TempDir dir;
    fs::create_directories(dir.path() / "Art" / "Cast" / "Faces");
    // Each temporary stream closes at the end of its statement, so the files are complete on disk
    // before load() reads them.
    std::ofstream(dir.path() / "Art" / "Cast" / "a.svg") << kSquare;
    std::ofstream(dir.path() / "Art" / "sprites.json") << R"({"a": {"ppu": 50}})";
    std::ofstream(dir.path() / "Art" / "Cast" / "sprites.json")
        << R"({"a": {"pivot": [0, 0]}, "b": {"ppu": 7}})";
    std::ofstream(dir.path() / "Art" / "Cast" / "Faces" / "sprites.json")
        << R"({"b": {"file": "Cast/a.svg", "ppu": 20}})";
    DataFolder data(dir.path().string());
    SpriteManifest m;
    LogCapture logs;
    m.load(data);
    // "a" has no "file" key in either manifest; Cast/a.svg is found by its file name.
    ASSERT_NE(m.find("a"), nullptr);
    EXPECT_EQ(m.find("a")->pixelsPerUnit, 50.f);         // kept from the main manifest
    EXPECT_EQ(m.find("a")->pivot, glm::vec2(0.f, 1.f));  // added by the folder's
    // "Art/Cast/Faces/sprites.json" sorts before "Art/Cast/sprites.json": the
    // deeper file gives "b" its file, the shallower one then its ppu.
    ASSERT_NE(m.find("b"), nullptr);
    EXPECT_EQ(m.find("b")->file, "Art/Cast/a.svg");
    EXPECT_EQ(m.find("b")->pixelsPerUnit, 7.f);
    EXPECT_FALSE(logs.contains("no file"));
}

TEST(Art, SecondRasterizationComesFromTheDiskCache) {
    prefs_test::TempDir dir;
    fs::create_directories(dir.path() / "Art" / "Icons");
    std::ofstream(dir.path() / "Art" / "Icons" / "sq.svg") << kSquare;
    std::ofstream(dir.path() / "Art" / "Icons" / "broken.svg") << "<svg";
    DataFolder data(dir.path().string());
    SpriteManifest m;
    m.load(data);
    ASSERT_NE(m.find("sq"), nullptr);
    const RasterCache cache((dir.path() / "cache").string());
    const std::vector<SpriteInfo> list{*m.find("sq"), *m.find("broken")};
    RasterStats first, second, bigger;
    // 40 by 20 at 0.5 gives 20 by 10. Results come back in the order of the list, so slot 0 is the
    // square and slot 1 the failure, which keeps its place with an error text.
    auto r1 = rasterizeSprites(data, cache, list, 0.5f, 2, &first);
    EXPECT_EQ(first.rasterized, 1);
    EXPECT_EQ(first.failed, 1);
    EXPECT_EQ(r1[0].bitmap.width, 20);
    EXPECT_FALSE(r1[1].error.empty());
    auto r2 = rasterizeSprites(data, cache, list, 0.5f, 2, &second);
    EXPECT_EQ(second.rasterized, 0);
    EXPECT_EQ(second.fromCache, 1);
    EXPECT_EQ(r2[0].bitmap.pixels, r1[0].bitmap.pixels);
    // Another screen size, or changed art, is a different entry.
    rasterizeSprites(data, cache, list, 1.f, 2, &bigger);
    EXPECT_EQ(bigger.rasterized, 1);
    // One trailing space draws the same picture but changes the bytes, and the key follows the
    // bytes as well as the size.
    EXPECT_NE(RasterCache::keyFor(kSquare, 20, 10), RasterCache::keyFor(std::string(kSquare) + " ", 20, 10));
    // A damaged cache file is ignored, not trusted.
    const std::string key = RasterCache::keyFor(kSquare, 20, 10);
    // Overwrites the entry under its own key, so load() finds a file and has to turn it down by
    // its contents.
    std::ofstream(dir.path() / "cache" / (key + ".rgba"), std::ios::trunc) << "TVR1garbage";
    EXPECT_FALSE(cache.load(key).has_value());
}

TEST(Art, IndexKeepsNativeSizesSoAnUnchangedFileIsNeitherReadNorParsed) {
    prefs_test::TempDir dir;
    fs::create_directories(dir.path() / "Art" / "Icons");
    const fs::path svg = dir.path() / "Art" / "Icons" / "sq.svg";
    std::ofstream(svg) << kSquare;
    DataFolder data(dir.path().string());
    SpriteManifest m;
    m.load(data);
    const std::vector<SpriteInfo> list{*m.find("sq")};
    const RasterCache cache((dir.path() / "cache").string());
    const auto first = rasterizeSprites(data, cache, list, 0.5f, 1);
    ASSERT_EQ(first[0].bitmap.width, 20);
    EXPECT_TRUE(fs::exists(dir.path() / "cache" / "svg-index.tsv"));

    // Bytes that are no SVG at all, with the same size and time: the index
    // is trusted, so the file is not even read.
    const auto stamp = fs::last_write_time(svg);
    // The filler is as long as the square, because a different size alone would make the index
    // entry stale.
    std::ofstream(svg, std::ios::trunc) << std::string(std::string(kSquare).size(), 'x');
    // Writing moved the file's time, so the old stamp has to go back on after the write.
    fs::last_write_time(svg, stamp);
    auto again = rasterizeSprites(data, cache, list, 0.5f, 1);
    EXPECT_TRUE(again[0].error.empty()) << again[0].error;
    EXPECT_TRUE(again[0].fromCache);
    EXPECT_EQ(again[0].nativeSize, glm::vec2(40.f, 20.f));
    EXPECT_EQ(again[0].bitmap.pixels, first[0].bitmap.pixels);

    // A touched file with the same bytes is confirmed by its digest.
    std::ofstream(svg, std::ios::trunc) << kSquare;
    // Five seconds later than the indexed time, so size and time no longer vouch for the file and
    // its contents have to be compared.
    fs::last_write_time(svg, stamp + std::chrono::seconds(5));
    again = rasterizeSprites(data, cache, list, 0.5f, 1);
    EXPECT_TRUE(again[0].fromCache);
    EXPECT_EQ(again[0].nativeSize, glm::vec2(40.f, 20.f));

    // Changed art is read, parsed and rasterized at its new size, also by a
    // later process that reads the index from disk.
    std::string wider = kSquare;
    // Ten characters replaced by ten: the file size stays the same, and what differs is the time
    // and the digest. The first match is the root's width; the rectangles come later.
    wider.replace(wider.find("width=\"40\""), 10, "width=\"80\"");
    std::ofstream(svg, std::ios::trunc) << wider;
    fs::last_write_time(svg, stamp + std::chrono::seconds(10));
    again = rasterizeSprites(data, cache, list, 0.5f, 1);
    EXPECT_FALSE(again[0].fromCache);
    EXPECT_EQ(again[0].nativeSize, glm::vec2(80.f, 20.f));
    EXPECT_EQ(again[0].bitmap.width, 40);

    // A later process reads the index from disk; damaged lines are skipped.
    fs::create_directories(dir.path() / "cache2");
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        fs::last_write_time(svg).time_since_epoch())
                        .count();
    // A good line is the path, a tab, then size, time, digest, width and height. The first line
    // has no tab, and the second has a word where a number belongs. The third is valid but claims
    // 60 by 30 while the file says 80 by 20, which shows where the answer came from.
    std::ofstream(dir.path() / "cache2" / "svg-index.tsv")
        << "no tab here\n"
        << svg.string() << "\t1 2 short 3 4\n"
        << svg.string() << "\t" << fs::file_size(svg) << " " << ns << " " << RasterCache::digestOf(wider)
        << " 60 30\n";
    const RasterCache later((dir.path() / "cache2").string());
    again = rasterizeSprites(data, later, list, 0.5f, 1);
    EXPECT_EQ(again[0].nativeSize, glm::vec2(60.f, 30.f));  // what the index says, not parsed again
    EXPECT_EQ(again[0].bitmap.width, 30);
}

TEST(Art, MissingSpritesBecomeOneLoggedPlaceholder) {
    render_test::RenderFixture f(540, 1080);
    LogCapture logs;
    f.build(render_test::canvasScene(R"(
      {"name":"Ghost","components":[{"type":"RectTransform","sizeDelta":[300,200]},{"type":"Image","sprite":"no_such_sprite"}]})"));
    // Three frames ask for the same missing sprite; a message per lookup would give three lines
    // instead of one.
    for (int i = 0; i < 3; ++i) f.rs().drawFrame(true);
    int lines = 0;
    for (auto& l : logs.lines())
        if (l.find("no_such_sprite") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(logs.contains("Canvas/Ghost"));  // who asked
    EXPECT_TRUE(f.rs().sprites().get("no_such_sprite").placeholder);
    // Drawn: the striped card and the name over it.
    int items = 0;
    for (auto& it : f.rs().lastFrame().items())
        if (it.source && it.source->name() == "Ghost") ++items;
    EXPECT_EQ(items, 2);
}

}  // namespace

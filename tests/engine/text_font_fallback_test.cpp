// Missing font files never leave a label blank, collections open by face,
// and fonts.json's size adjustments scale what is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/data_folder.h"
#include "engine/text/font_catalog.h"
#include "engine/text/text_cache.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A data folder holding only fonts.json and the fonts given.
class FontFolder {
public:
    FontFolder(const std::string& name, const std::string& json, const std::vector<std::string>& files)
        : root_(fs::temp_directory_path() / ("tavelle-fonts-" + name)) {
        fs::remove_all(root_);
        fs::create_directories(root_ / "Fonts");
        std::ofstream(root_ / "Fonts" / "fonts.json") << json;
        for (auto& f : files)
            fs::copy_file(fs::path(TAVELLE_BINARY_DIR) / "data" / "Fonts" / f, root_ / "Fonts" / f);
    }
    ~FontFolder() { fs::remove_all(root_); }
    std::string root() const { return root_.string(); }

private:
    fs::path root_;
};

// How many pixels of the rendered text have any ink.
int inkedPixels(const TextBitmaps& b) {
    int n = 0;
    for (size_t i = 3; i < b.fill.pixels.size(); i += 4) n += b.fill.pixels[i] > 0;
    return n;
}

TextBitmaps render(FontCatalog& fonts, const std::string& text, const std::string& font,
                   const std::string& lang, int px = 40, bool bestFit = false) {
    TextRequest req;
    req.bestFit = bestFit;
    req.minSize = 10;
    req.maxSize = px;
    req.text = text;
    req.font = font;
    req.lang = lang;
    req.pixelSize = px;
    req.wrap = false;
    req.boxWidth = 2000;
    req.boxHeight = 400;
    return renderText(fonts, req);
}

}  // namespace

TEST(FontFallback, MissingFilesFallDownTheChainThenToAnyFontThatLoads) {
    // Case 1: the label's font is missing, the language chain draws.
    // Case 2: the label's font and the whole chain are missing; a font the
    // catalog knows under another name draws.
    struct Case {
        const char* name;
        const char* json;
    } cases[] = {
        {"chain", R"({"default": "Roman", "fonts": {"Roman": "Gone-Bold.ttf"},
                      "chains": {"default": ["Gone.ttf", "DejaVuSans.ttf"]}})"},
        {"any", R"({"default": "Roman", "fonts": {"Roman": "Gone-Bold.ttf", "Plain": "DejaVuSans.ttf"},
                    "chains": {"default": ["Gone.ttf"], "ja": ["AlsoGone.ttc#0"]}})"},
    };
    for (const Case& c : cases) {
        FontFolder folder(c.name, c.json, {"DejaVuSans.ttf"});
        DataFolder data(folder.root());
        FontCatalog fonts;
        fonts.load(data);
        ASSERT_TRUE(fonts.ready());
        for (const char* lang : {"en", "ja"}) {
            const TextBitmaps b = render(fonts, "Lavender", "Roman", lang);
            EXPECT_GT(inkedPixels(b), 100) << c.name << " " << lang;
            EXPECT_GT(b.info.blockSize.x, 40.f) << c.name << " " << lang;
        }
        EXPECT_EQ(fonts.firstLoadable(fonts.chainFiles("Roman", "ja"), "ja"), "DejaVuSans.ttf") << c.name;
    }
}

TEST(FontFallback, EachCjkLanguageDrawsWithItsOwnFace) {
    DataFolder data(TAVELLE_BINARY_DIR "/data");
    FontCatalog fonts;
    fonts.load(data);
    // 直 and 骨 are drawn differently in Japan and in mainland China.
    const std::string word = "直骨";
    const TextBitmaps ja = render(fonts, word, "Arial", "Ja_JP");
    const TextBitmaps zh = render(fonts, word, "Arial", "ZH_CN");
    ASSERT_GT(inkedPixels(ja), 100);
    EXPECT_EQ(fonts.chainFiles("Arial", "Ja_JP")[1], "NotoSansCJK-Regular.ttc#0");
    EXPECT_EQ(fonts.chainFiles("Arial", "ko_KR")[1], "NotoSansCJK-Regular.ttc#1");
    EXPECT_EQ(fonts.chainFiles("Arial", "ZH_CN")[1], "NotoSansCJK-Regular.ttc#2");
    EXPECT_NE(ja.fill.pixels, zh.fill.pixels);
}

TEST(FontFallback, SizeAdjustScalesLabelsOfAnAssetAndGlyphsOfAFace) {
    FontFolder folder("adjust", R"({"default": "Roman",
        "fonts": {"Roman": "DejaVuSans.ttf", "Big": "DejaVuSans.ttf#0", "Small": "DejaVuSans-Bold.ttf"},
        "chains": {"default": []},
        "sizeAdjust": {"Big": 2.0, "DejaVuSans-Bold.ttf": 0.5, "Bad": -1}})",
                      {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"});
    DataFolder data(folder.root());
    FontCatalog fonts;
    fonts.load(data);
    EXPECT_FLOAT_EQ(fonts.sizeAdjust("Big"), 2.f);
    EXPECT_FLOAT_EQ(fonts.sizeAdjust("Bad"), 1.f);  // refused and logged
    // An asset's factor widens the best-fit range (the range the
    // localization narrows for CJK labels); a fixed size stays as it is.
    const TextBitmaps plain = render(fonts, "Mm", "Roman", "en", 40, true);
    const TextBitmaps big = render(fonts, "Mm", "Big", "en", 40, true);
    const TextBitmaps fixed = render(fonts, "Mm", "Big", "en", 40, false);
    const TextBitmaps small = render(fonts, "Mm", "Small", "en");
    EXPECT_EQ(plain.info.pixelSize, 40);
    EXPECT_EQ(big.info.pixelSize, 80);
    EXPECT_NEAR(big.info.blockSize.x, 2.f * plain.info.blockSize.x, 3.f);
    EXPECT_EQ(fixed.info.pixelSize, 40);
    // A face's factor changes the glyphs, not the requested size.
    EXPECT_EQ(small.info.pixelSize, plain.info.pixelSize);
    EXPECT_LT(small.info.blockSize.x, 0.7f * plain.info.blockSize.x);
}

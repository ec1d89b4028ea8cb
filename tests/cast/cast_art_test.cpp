// The cast's art as the game loads it: every sprite of the cast's manifest
// is a file that rasterizes to a picture, portraits and faces fill their
// round backdrop, standing sprites stand on their pivot, and no two moods of
// one speaker are the same drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/art/svg_rasterizer.h"
#include "engine/core/json.h"

namespace fs = std::filesystem;

namespace {

const fs::path kArt = fs::path(TAVELLE_SOURCE_DIR) / "data" / "Art";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

engine::Json castManifest() {
    auto m = engine::parseJson(readFile(kArt / "Cast" / "sprites.json"), "Cast/sprites.json");
    return m ? *m : engine::Json::object();
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

TEST(CastArt, EverySpriteRasterizesAndSitsOnItsPivot) {
    const engine::Json manifest = castManifest();
    ASSERT_GT(manifest.size(), 100u);
    for (auto& [name, entry] : manifest.items()) {
        const std::string bytes = readFile(kArt / entry["file"].get<std::string>());
        ASSERT_FALSE(bytes.empty()) << name;
        const int w = entry["size"][0].get<int>() / 4, h = entry["size"][1].get<int>() / 4;
        std::string err;
        auto bmp = engine::rasterizeSvg(bytes, w, h, &err);
        ASSERT_TRUE(bmp.has_value()) << name << ": " << err;
        const bool round = startsWith(name, "portrait_") || startsWith(name, "face_");
        const bool standing = startsWith(name, "figure_") || startsWith(name, "house_");
        if (round) {
            // the backdrop is opaque in the middle and leaves the corners clear
            EXPECT_EQ(bmp->at(w / 2, h / 2)[3], 255) << name;
            EXPECT_EQ(bmp->at(1, 1)[3], 0) << name;
            EXPECT_EQ(entry["pivot"], engine::Json::array({0.5, 0.5})) << name;
        }
        if (standing) {
            // feet, stilts or walls reach the bottom tenth, where the pivot is
            int drawn = 0;
            for (int y = h * 9 / 10; y < h; ++y)
                for (int x = w / 10; x < w * 9 / 10; ++x)
                    drawn += bmp->at(x, y)[3] > 200;  // more than the soft shadow
            EXPECT_GT(drawn, 0) << name;
            EXPECT_EQ(entry["pivot"], engine::Json::array({0.5, 1.0})) << name;
        }
    }
}

TEST(CastArt, EachMoodOfASpeakerIsItsOwnDrawing) {
    const engine::Json manifest = castManifest();
    std::map<std::string, std::string> seen;  // file bytes -> the face that has them
    int faces = 0;
    for (auto& [name, entry] : manifest.items()) {
        if (!startsWith(name, "face_")) continue;
        ++faces;
        const std::string bytes = readFile(kArt / entry["file"].get<std::string>());
        auto [at, fresh] = seen.emplace(bytes, name);
        EXPECT_TRUE(fresh) << name << " is the same drawing as " << at->second;
    }
    EXPECT_GT(faces, 1);
}

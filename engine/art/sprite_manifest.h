#pragma once
// The sprites the art folder offers. Each sprite is one SVG file under
// Art/; its name is the file name without ".svg" unless the manifest
// Art/sprites.json says otherwise:
//
//   { "panel_parchment": { "file": "UI/panel_parchment.svg",
//                          "pivot": [0.5, 0.5], "ppu": 100,
//                          "border": [130, 130, 130, 130] } }
//
// (a { "sprites": { ... } } wrapper is accepted too; other fields are ignored).
// pivot in the file: 0..1 of the size from the top-left corner, y down (the
//        SVG's axes); SpriteInfo::pivot is converted to y up, (0, 0) bottom-left.
// ppu: reference pixels per world unit (world sprites use 100).
// border: 9-slice insets in reference pixels, [left, top, right, bottom]
//         (or {"left":..,"top":..,"right":..,"bottom":..}); all 0 = not sliced.
// Files not named in the manifest are still sprites, with the defaults.
// A file named sprites.json in a folder under Art/ (Art/Characters/sprites.json)
// is read after the main one, in path order, with the same fields; an art set
// keeps its entries there so that its generator writes only its own file.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class DataFolder;

struct SpriteInfo {
    std::string name;
    std::string file;             // relative to the data folder: "Art/UI/x.svg"
    glm::vec2 pivot{0.5f, 0.5f};  // y up: (0, 0) bottom-left
    float pixelsPerUnit = 100.f;
    glm::vec4 border{0.f};  // left, top, right, bottom
    bool sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

class SpriteManifest {
public:
    // Reads Art/sprites.json and the folders' sprites.json files (if any) and
    // finds every SVG under Art/.
    // Problems are logged with the file and the entry; the rest still loads.
    void load(const DataFolder& data);
    // Parses a manifest document (tests); entries are added or replaced.
    void addManifestJson(std::string_view json, std::string_view source);
    void add(SpriteInfo info) { sprites_[info.name] = std::move(info); }

    const SpriteInfo* find(std::string_view name) const;
    std::vector<std::string> names() const;
    size_t size() const { return sprites_.size(); }

private:
    std::map<std::string, SpriteInfo, std::less<>> sprites_;
};

}  // namespace engine

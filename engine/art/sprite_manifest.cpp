/*
 * Builds the sprite table in layers: each SVG found gives an entry with default settings, then the
 * main manifest changes or adds entries, then the manifests in deeper folders do the same.
 * addManifestJson starts from the entry already in the table, so the files must be scanned first,
 * and a later document overrides an earlier one field by field. A bad field is logged and keeps
 * its previous value, except that a bad "file" drops the whole entry.
 */
#include "engine/art/sprite_manifest.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/data_folder.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// n numbers that each fit a float; `out` changes only when all do.
bool readVec(const Json& j, int n, float* out) {
    if (!j.is_array() || static_cast<int>(j.size()) != n) return false;
    for (int i = 0; i < n; ++i)
        if (!checkedNumber<float>(j[i])) return false;
    for (int i = 0; i < n; ++i) out[i] = *checkedNumber<float>(j[i]);
    return true;
}

}  // namespace

void SpriteManifest::load(const DataFolder& data) {
    // Every SVG file under Art/ is a sprite named after its file.
    namespace fs = std::filesystem;
    const fs::path artRoot = fs::path(data.fullPath("Art"));
    std::error_code ec;
    std::vector<std::string> partManifests;  // Art/<folder>/.../sprites.json
    if (fs::is_directory(artRoot, ec)) {
        // The constructor and increment report errors through ec, which ends the walk, rather than
        // throwing.
        for (auto it = fs::recursive_directory_iterator(artRoot, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            // The manifest directly in Art/ is left out because it is read by itself below, ahead
            // of the sorted ones.
            if (it->path().filename() == "sprites.json" && it->path().parent_path() != artRoot) {
                partManifests.push_back("Art/" + fs::relative(it->path(), artRoot, ec).generic_string());
                continue;
            }
            if (it->path().extension() != ".svg") continue;
            SpriteInfo info;
            // Folders play no part in the name: Art/UI/a.svg and Art/Icons/a.svg would both make
            // "a".
            info.name = it->path().stem().string();
            info.file = "Art/" + fs::relative(it->path(), artRoot, ec).generic_string();
            if (sprites_.count(info.name))
                logFailure("art: two files make the sprite \"" + info.name +
                           "\": " + sprites_[info.name].file + " and " + info.file + " (the first wins)");
            else sprites_[info.name] = std::move(info);
        }
    } else {
        logFailure("art: no Art folder in " + data.root());
    }
    if (auto bytes = data.read("Art/sprites.json")) addManifestJson(*bytes, "Art/sprites.json");
    // Each art set may keep its entries in a manifest of its own folder, so
    // the sets' generators never write the same file; read in path order.
    std::sort(partManifests.begin(), partManifests.end());
    for (const auto& part : partManifests)
        if (auto bytes = data.read(part)) addManifestJson(*bytes, part);
}

void SpriteManifest::addManifestJson(std::string_view text, std::string_view source) {
    const std::string src(source);
    auto doc = parseJson(text, src);
    if (!doc) return;  // parseJson logged the position
    const Json* table = &*doc;
    // A top-level "sprites" key is taken as the wrapper, so its siblings are not read and an
    // unwrapped table cannot hold a sprite of that name.
    if (doc->is_object() && doc->contains("sprites")) table = &(*doc)["sprites"];
    if (!table->is_object()) {
        logFailure("art: " + src + ": expected an object of sprites");
        return;
    }
    for (auto& [name, e] : table->items()) {
        if (!name.empty() && name[0] == '_') continue;  // "_about" and other notes
        const std::string where = src + ": sprite \"" + name + "\"";
        if (!e.is_object()) {
            logFailure("art: " + where + ": expected an object");
            continue;
        }
        SpriteInfo info;
        // The work is done on a copy: fields the entry leaves out keep their earlier values, and a
        // continue further down leaves the table as it was.
        if (auto it = sprites_.find(name); it != sprites_.end()) info = it->second;
        info.name = name;
        if (e.contains("file")) {
            if (!e["file"].is_string()) {
                logFailure("art: " + where + ": \"file\" must be a string");
                continue;
            }
            std::string f = e["file"].get<std::string>();
            // The prefix is optional in the manifest: "UI/x.svg" becomes "Art/UI/x.svg".
            if (f.rfind("Art/", 0) != 0) f = "Art/" + f;
            info.file = f;
        }
        // Happens when no SVG of this name was found and the entry names no file either.
        if (info.file.empty()) {
            logFailure("art: " + where + ": no file");
            continue;
        }
        if (e.contains("pivot")) {
            // The manifest measures the pivot from the top-left, y down (the
            // SVG's axes); sprites use y up.
            glm::vec2 p;
            // The middle of the top edge, [0.5, 0] in the file, becomes (0.5, 1).
            if (readVec(e["pivot"], 2, &p.x)) info.pivot = {p.x, 1.f - p.y};
            else logFailure("art: " + where + ": \"pivot\" must be [x, y]");
        }
        if (e.contains("ppu")) {
            const auto ppu = checkedNumber<float>(e["ppu"]);
            if (ppu && *ppu > 0) info.pixelsPerUnit = *ppu;
            else logFailure("art: " + where + ": \"ppu\" must be a positive number a float can hold");
        }
        if (e.contains("border")) {
            const Json& b = e["border"];
            if (b.is_object()) {
                const char* const sides[] = {"left", "top", "right", "bottom"};
                // Sides left out become 0 rather than keeping an earlier border: {"left": 10}
                // gives (10, 0, 0, 0). One bad side discards all four, and the earlier border
                // stays.
                glm::vec4 border{0.f};
                bool ok = true;
                for (int i = 0; i < 4; ++i)
                    if (auto it = b.find(sides[i]); it != b.end()) {
                        if (auto side = checkedNumber<float>(*it)) border[i] = *side;
                        else ok = false;
                    }
                if (ok) info.border = border;
                else
                    logFailure("art: " + where +
                               ": the sides of \"border\" must be numbers a float can hold");
            } else if (!readVec(b, 4, &info.border.x)) {
                logFailure("art: " + where + ": \"border\" must be [left, top, right, bottom]");
            }
        }
        sprites_[name] = std::move(info);
    }
}

// The map's transparent comparator finds a string_view without building a string. Entries are
// never erased, so the pointer survives later additions, but replacing the sprite changes what it
// points at.
const SpriteInfo* SpriteManifest::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

// The names come out sorted, since they follow the map's order.
std::vector<std::string> SpriteManifest::names() const {
    std::vector<std::string> out;
    for (auto& [n, _] : sprites_) out.push_back(n);
    return out;
}

}  // namespace engine

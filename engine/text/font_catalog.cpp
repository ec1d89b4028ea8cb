/*
 * Turns a font name and a language into an ordered list of font files, and opens those files
 * through SDL_ttf on demand. load fills the name, chain and size tables, chainFiles reads them to
 * build the list, and open and hasGlyph each work on one file. Both go through file, which keeps
 * one record per file name with its open fonts, its glyph answers and a missing flag that stops
 * further attempts. load must run before the first file is used, since a record made without a
 * data folder stays marked missing. Fonts handed out belong to the catalog, which closes them in
 * its destructor.
 */
#include "engine/text/font_catalog.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/data_folder.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace engine {

// State of one file name including its "#N" suffix, so two faces of the same collection have
// separate records.
struct FontCatalog::FontFile {
    std::string path;  // full path; fonts stream from the file, nothing is held in memory
    long face = 0;     // face index inside a collection ("file.ttc#2")
    float adjust = 1.f;
    bool missing = false;
    // The size in the key is the one asked for, before adjust is applied. The outline is part of
    // the key because it is a setting of the TTF_Font itself, so plain and outlined text need
    // separate fonts.
    std::map<std::pair<int, int>, TTF_Font*> opened;  // (size, outline)
    std::unordered_map<char32_t, bool> glyphs;
    // Borrowed from opened, which holds the same pointer, so the destructor must close it through
    // opened alone.
    TTF_Font* probe = nullptr;  // any opened size, for glyph queries
};

FontCatalog::FontCatalog() {
    if (TTF_WasInit() || TTF_Init() == 0) ttfReady_ = true;
    else log(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
}

FontCatalog::~FontCatalog() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [name, f] : files_)
        for (auto& [key, font] : f->opened) TTF_CloseFont(font);
    files_.clear();
    // TTF_Quit is reference counted by TTF_Init.
    if (ttfReady_) TTF_Quit();
}

void FontCatalog::load(const DataFolder& data) {
    // Only the address is kept, and file reads through it whenever a new file name turns up, so
    // the data folder must outlive that use.
    data_ = &data;
    // Built-in defaults, used when Fonts/fonts.json is absent or incomplete.
    fonts_ = {{"Roman", "Comfortaa-Bold.ttf"},
              {"Cirilic6", "Comfortaa-Regular.ttf"},
              {"Arial", "DejaVuSans.ttf"},
              {"Comfortaa", "Comfortaa-Regular.ttf"},
              {"Comfortaa-Bold", "Comfortaa-Bold.ttf"},
              {"DejaVuSans", "DejaVuSans.ttf"},
              {"DejaVuSans-Bold", "DejaVuSans-Bold.ttf"},
              {"CJK", "NotoSansCJK-Regular.ttc#0"}};
    chains_ = {{"default", {"DejaVuSans.ttf", "DroidSansFallbackFull.ttf", "DroidSansFallback.ttf"}},
               {"ja", {"NotoSansCJK-Regular.ttc#0", "DejaVuSans.ttf", "DroidSansFallbackFull.ttf"}},
               {"ko", {"NotoSansCJK-Regular.ttc#1", "DejaVuSans.ttf", "DroidSansFallbackFull.ttf"}},
               {"zh", {"NotoSansCJK-Regular.ttc#2", "DejaVuSans.ttf", "DroidSansFallbackFull.ttf"}}};
    sizeAdjust_.clear();
    auto bytes = data.read("Fonts/fonts.json");
    if (!bytes) return;
    auto doc = parseJson(*bytes, "Fonts/fonts.json");
    if (!doc || !doc->is_object()) return;
    if (auto it = doc->find("fonts"); it != doc->end() && it->is_object()) {
        // Entries merge by name: one from the file replaces the built-in font of that name, and
        // the other built-ins stay.
        for (auto& [name, file] : it->items()) {
            if (file.is_string()) fonts_[name] = file.get<std::string>();
            else log("text: Fonts/fonts.json: font \"" + name + "\" must name a file");
        }
    }
    if (auto it = doc->find("chains"); it != doc->end() && it->is_object())
        for (auto& [lang, list] : it->items()) {
            std::vector<std::string> files;
            if (list.is_array())
                for (auto& f : list)
                    if (f.is_string()) files.push_back(f.get<std::string>());
            // A chain from the file replaces the built-in one as a whole; the two are not joined.
            chains_[lang] = files;
        }
    if (auto it = doc->find("default"); it != doc->end() && it->is_string())
        defaultFont_ = it->get<std::string>();
    if (auto it = doc->find("sizeAdjust"); it != doc->end() && it->is_object()) {
        for (auto& [name, factor] : it->items()) {
            if (auto f = checkedNumber<float>(factor); f && *f > 0.f && *f <= 4.f) sizeAdjust_[name] = *f;
            else
                log("text: Fonts/fonts.json: size adjustment of \"" + name + "\" must be a number in (0, 4]");
        }
    }
}

float FontCatalog::sizeAdjust(std::string_view fontOrFile) const {
    auto it = sizeAdjust_.find(fontOrFile);
    return it != sizeAdjust_.end() ? it->second : 1.f;
}

std::string FontCatalog::resolveFile(std::string_view fontName) {
    if (auto it = fonts_.find(fontName); it != fonts_.end()) return it->second;
    // A name ending in ".ttf" that is not in the table is taken as a file name as it stands,
    // without a warning.
    if (fontName.size() > 4 && fontName.substr(fontName.size() - 4) == ".ttf") return std::string(fontName);
    const std::string key = "font:" + std::string(fontName);
    if (!warned_.count(key)) {
        warned_.insert(key);
        log("text: unknown font \"" + std::string(fontName) + "\", using \"" + defaultFont_ + "\"");
    }
    auto it = fonts_.find(defaultFont_);
    return it != fonts_.end() ? it->second : "DejaVuSans.ttf";
}

std::vector<std::string> FontCatalog::chainFiles(std::string_view fontName, std::string_view lang) {
    std::vector<std::string> files{resolveFile(fontName.empty() ? std::string_view(defaultFont_) : fontName)};
    // "pt_BR" and "PT-br" both end up as "pt". Without a separator find_first_of returns npos and
    // substr keeps the whole code.
    std::string code(lang.substr(0, lang.find_first_of("_-")));
    for (auto& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = chains_.find(code);
    if (it == chains_.end()) it = chains_.find("default");
    // Keeps a file's first place and drops repeats. With the built-in tables, "Arial" in "ja"
    // starts with DejaVuSans.ttf, NotoSansCJK-Regular.ttc#0 and DroidSansFallbackFull.ttf,
    // followed by Comfortaa-Bold.ttf as the default font's file.
    auto add = [&files](const std::string& f) {
        if (std::find(files.begin(), files.end(), f) == files.end()) files.push_back(f);
    };
    if (it != chains_.end())
        for (auto& f : it->second) add(f);
    // Last resort, so that missing files never leave a label blank: every
    // other font the catalog knows, the default font's first.
    if (auto d = fonts_.find(defaultFont_); d != fonts_.end()) add(d->second);
    for (auto& [name, f] : fonts_) add(f);
    for (auto& [code, list] : chains_)
        for (auto& f : list) add(f);
    return files;
}

std::string FontCatalog::firstLoadable(const std::vector<std::string>& files, std::string_view lang) {
    for (size_t i = 0; i < files.size(); ++i) {
        // A successful open also sets the file's probe, so a later hasGlyph has a font to ask.
        if (!open(files[i], 16)) continue;
        // Only the catalog's last resort (past the language's own chain) is worth a line.
        if (i > 0) {
            const std::string key = "fallback:" + std::string(lang) + ":" + files[0];
            if (!warned_.count(key)) {
                warned_.insert(key);
                log("text: no font of the chain of \"" + files[0] + "\" for \"" + std::string(lang) +
                    "\" loads, drawing with Fonts/" + files[i]);
            }
        }
        return files[i];
    }
    return {};
}

FontCatalog::FontFile* FontCatalog::file(const std::string& name) {
    auto it = files_.find(name);
    if (it != files_.end()) return it->second.get();
    auto f = std::make_unique<FontFile>();
    // "NotoSansCJK-Regular.ttc#1": face 1 of a font collection.
    std::string fileName = name;
    if (auto hash = name.rfind('#'); hash != std::string::npos) {
        fileName = name.substr(0, hash);
        char* end = nullptr;
        f->face = std::strtol(name.c_str() + hash + 1, &end, 10);
        // Refuses a suffix with no digits, with trailing characters or below zero, so "a.ttc#",
        // "a.ttc#2x" and "a.ttc#-1" all use face 0.
        if (end == name.c_str() + hash + 1 || *end != '\0' || f->face < 0) {
            log("text: font face \"" + name + "\" has a bad face number; using face 0");
            f->face = 0;
        }
    }
    f->adjust = sizeAdjust(name);
    if (!data_ || !data_->exists("Fonts/" + fileName)) {
        // The record is stored for a missing file too, so the line is logged once and later calls
        // give up early.
        f->missing = true;
        log("text: font file Fonts/" + fileName + " is missing");
    } else {
        f->path = data_->fullPath("Fonts/" + fileName);
    }
    FontFile* raw = f.get();
    files_[name] = std::move(f);
    return raw;
}

TTF_Font* FontCatalog::open(const std::string& name, int pixelSize, int outline) {
    if (!ttfReady_) return nullptr;
    FontFile* f = file(name);
    if (f->missing) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_pair(pixelSize, outline);
    if (auto it = f->opened.find(key); it != f->opened.end()) return it->second;
    // The face's own size adjustment: its glyphs read as large as the
    // interface face's at the same requested size.
    const int adjusted = std::clamp(static_cast<int>(std::lround(static_cast<float>(pixelSize) * f->adjust)),
                                    1, 1000);
    // The argument 1 makes SDL_ttf close rw, even when opening fails, so it must not be closed
    // here. With an adjust of 0.9, a request for 40 opens the face at 36 but is stored under 40.
    SDL_RWops* rw = SDL_RWFromFile(f->path.c_str(), "rb");
    TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, adjusted, f->face) : nullptr;
    if (!font) {
        log("text: cannot open Fonts/" + name + ": " + TTF_GetError());
        // One failure rules the file out at every size, so callers move on to the next file of the
        // chain without trying this one again.
        f->missing = true;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    f->opened[key] = font;
    if (!f->probe) f->probe = font;
    return font;
}

bool FontCatalog::hasGlyph(const std::string& name, char32_t c) {
    FontFile* f = file(name);
    if (f->missing) return false;
    if (auto it = f->glyphs.find(c); it != f->glyphs.end()) return it->second;
    // Whether a face has a glyph does not depend on the size, so any opened font will do and 16 is
    // opened only when there is none yet.
    if (!f->probe) open(name, 16);
    const bool has = f->probe && TTF_GlyphIsProvided32(f->probe, static_cast<Uint32>(c)) != 0;
    f->glyphs[c] = has;
    return has;
}

std::vector<TTF_Font*> FontCatalog::chain(std::string_view fontName, std::string_view lang, int pixelSize,
                                          int outline) {
    std::vector<TTF_Font*> out;
    for (auto& f : chainFiles(fontName, lang))
        if (TTF_Font* font = open(f, pixelSize, outline)) out.push_back(font);
    return out;
}

std::vector<std::string> FontCatalog::fontNames() const {
    std::vector<std::string> out;
    for (auto& [n, _] : fonts_) out.push_back(n);
    return out;
}

}  // namespace engine

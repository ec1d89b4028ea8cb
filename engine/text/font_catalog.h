#pragma once
// The fonts of the data folder and the font chain of each language, read
// from Fonts/fonts.json:
//
//   { "fonts":  { "Roman": "Comfortaa-Bold.ttf", "Arial": "DejaVuSans.ttf", ... },
//     "chains": { "default": ["DejaVuSans.ttf", "DroidSansFallbackFull.ttf"],
//                 "ja": ["DroidSansFallbackFull.ttf", "DejaVuSans.ttf"], ... },
//     "default": "Roman" }
//
// A label's chain is its own font's file followed by its language's chain
// ("default" when the language has none), then, as a last resort, every
// other font of the catalog, so a missing file never leaves a label blank.
// Language codes match by their first part ("pt_BR" uses "pt"). A file
// "name.ttc#N" is face N of a font collection. Fonts are opened per pixel
// size on first use and stream from their files (a CJK collection is tens
// of megabytes). Unknown font names are logged once and use the default font.
//
//   "sizeAdjust": { "Arial": 1.375, "NotoSansCJK-Regular.ttc#0": 0.9 }
//
// scales pixel sizes, as CSS's font-size-adjust does: a file's factor the
// glyphs drawn from that face, an asset name's factor the best-fit range
// of labels drawn with that asset.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// SDL_ttf's own declaration of its font type (the reserved name is theirs).
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

class DataFolder;

class FontCatalog {
public:
    FontCatalog();
    ~FontCatalog();
    FontCatalog(const FontCatalog&) = delete;
    FontCatalog& operator=(const FontCatalog&) = delete;

    // Reads Fonts/fonts.json; without it, the fonts present are used with built-in chains.
    void load(const DataFolder& data);
    bool ready() const { return ttfReady_; }

    // File names of the chain for `fontName` in `lang`.
    std::vector<std::string> chainFiles(std::string_view fontName, std::string_view lang);
    // The opened fonts of a chain at `pixelSize` (outline 0 = plain).
    // Fonts that fail to open are left out (and logged once).
    std::vector<TTF_Font*> chain(std::string_view fontName, std::string_view lang, int pixelSize,
                                 int outline = 0);
    TTF_Font* open(const std::string& file, int pixelSize, int outline = 0);
    // Whether `file` has a glyph for `c` (cached per file).
    bool hasGlyph(const std::string& file, char32_t c);
    // The first file of `files` that opens; "" when none does. Falling past
    // the first file is logged once per chain and language.
    std::string firstLoadable(const std::vector<std::string>& files, std::string_view lang);
    // The size factor of a font asset or file (1 when fonts.json gives none).
    float sizeAdjust(std::string_view fontOrFile) const;
    std::vector<std::string> fontNames() const;
    const std::string& defaultFont() const { return defaultFont_; }

private:
    struct FontFile;
    FontFile* file(const std::string& name);
    std::string resolveFile(std::string_view fontName);

    const DataFolder* data_ = nullptr;
    bool ttfReady_ = false;
    std::string defaultFont_ = "Roman";
    std::map<std::string, std::string, std::less<>> fonts_;                // asset name -> file
    std::map<std::string, std::vector<std::string>, std::less<>> chains_;  // lang -> files
    std::map<std::string, std::unique_ptr<FontFile>, std::less<>> files_;
    std::map<std::string, float, std::less<>> sizeAdjust_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine

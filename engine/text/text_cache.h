#pragma once
// Rendered text, kept as textures until unused. A label asks for its text
// every frame; when nothing about it changed the request hits the cache and
// costs a lookup, no shaping or rasterizing. Text is rendered white so the
// label's colour is a vertex tint (a colour change costs nothing either).
// Entries not asked for during `maxIdleFrames` frames are released.
#include <cstdint>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/art/bitmap.h"
#include "engine/art/texture.h"
#include "engine/text/text_layout.h"

namespace engine {

class FontCatalog;

struct TextRequest {
    std::string text;      // UTF-8
    std::string font;      // font asset name ("Roman")
    std::string lang;      // interface language code, picks the font chain
    int pixelSize = 32;    // output pixels (the label's size times the canvas scale)
    bool bestFit = false;  // shrink or grow within [minSize, maxSize] to fit the box
    int minSize = 10, maxSize = 40;
    bool wrap = true;
    float boxWidth = 0, boxHeight = 0;  // output pixels
    TextAlign align;
    float lineSpacing = 1.f;
    int outline = 0;  // outline thickness in pixels, 0 = none

    std::string key() const;
};

struct TextImage {
    TextureId fill = 0;
    TextureId outline = 0;     // 0 when not outlined
    glm::ivec2 size{0};        // texture size in pixels (both textures)
    glm::vec2 blockSize{0.f};  // the text block without the outline margin
    int pixelSize = 0;         // the size used (after best fit)
    int lineCount = 0;
    float lineHeight = 0;
    float faceAdjust = 1.f;  // the size factor of the face that draws the first letter
};

// Rasterizes a request into white-on-transparent bitmaps (no textures).
struct TextBitmaps {
    Bitmap fill, outline;
    TextImage info;
};
TextBitmaps renderText(FontCatalog& fonts, const TextRequest& request);
// The same description without drawing anything (layout checks).
TextImage measureText(FontCatalog& fonts, const TextRequest& request);

class TextCache {
public:
    TextCache(TextureFactory& textures, FontCatalog& fonts) : renderer_(textures), fonts_(fonts) {}
    ~TextCache() { clear(); }

    const TextImage& get(const TextRequest& request);
    // Releases entries idle for longer than maxIdleFrames.
    void endFrame(int maxIdleFrames = 300);
    void clear();
    size_t size() const { return entries_.size(); }
    // How many requests had to be rendered (misses) since construction.
    uint64_t renders() const { return renders_; }

private:
    struct Entry {
        TextImage image;
        uint64_t lastUsed = 0;
    };
    TextureFactory& renderer_;
    FontCatalog& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t renders_ = 0;
};

}  // namespace engine

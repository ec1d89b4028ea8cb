#pragma once
// A layout check of the interface: lays out every canvas of the world for
// the current output size, hidden panels included, and measures each text
// label as it would be drawn in the current interface language. It reports
// the labels whose letters come out smaller than a minimum and those whose
// text does not fit its box. Nothing is drawn; the next frame lays the
// interface out again as usual.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class RenderSystem;
class World;

struct LabelFinding {
    std::string path;
    std::string text;
    bool tooSmall = false;   // glyphs below the minimum
    bool overflows = false;  // the text block is larger than the box
    float glyphSize = 0;     // em size of the drawn face, reference pixels of the canvas
    glm::vec2 block{0.f};    // the text block, reference pixels
    glm::vec2 box{0.f};      // the label's box, reference pixels
};

struct LayoutAuditOptions {
    float minGlyphSize = 24.f;  // reference pixels (a 1080 x 2160 screen), after the objects' scale
    float tolerance = 2.f;      // reference pixels a block may exceed its box by
    bool includeHidden = true;  // inactive objects too (false: what is shown now)
};

// `measured`, when given, is increased by the number of labels measured.
std::vector<LabelFinding> auditInterface(RenderSystem& rs, World& world, const LayoutAuditOptions& options,
                                         int* measured = nullptr);

// "small 21.0 px (minimum 28)" / "overflow 812x64 in 760x60".
std::string describeFinding(const LabelFinding& f, const LayoutAuditOptions& options);

}  // namespace engine

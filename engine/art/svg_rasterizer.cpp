/*
 * Parses SVG bytes with librsvg, finds the document's size and draws it through cairo into
 * straight-alpha RGBA. Measuring and drawing both open their own handle from the bytes, so no
 * state passes between calls. Drawing goes to a premultiplied cairo surface that is then converted
 * pixel by pixel into the returned bitmap. A separate text scan looks for element names that art
 * must not use, without parsing the document.
 */
#include "engine/art/svg_rasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// An RsvgHandle is a GObject, so it is released by dropping its reference, not with delete.
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleDeleter>;

HandlePtr openHandle(std::string_view bytes, std::string* error) {
    GError* gerr = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(),
                                              &gerr);
    if (!h) {
        // The message belongs to the GError, so it is copied out before the error is freed.
        if (error) *error = gerr ? gerr->message : "not an SVG document";
        if (gerr) g_error_free(gerr);
        return nullptr;
    }
    return HandlePtr(h);
}

}  // namespace

std::optional<glm::vec2> svgNativeSize(std::string_view bytes, std::string* error) {
    HandlePtr h = openHandle(bytes, error);
    if (!h) return std::nullopt;
    gdouble w = 0, hgt = 0;
    // Fails when the size cannot be expressed in pixels, for instance with percentage widths; the
    // viewBox is then used, so "0 0 64 32" gives 64 x 32.
    if (rsvg_handle_get_intrinsic_size_in_pixels(h.get(), &w, &hgt) && w > 0 && hgt > 0)
        return glm::vec2(static_cast<float>(w), static_cast<float>(hgt));
    gboolean hasW, hasH, hasVb;
    RsvgLength lw, lh;
    RsvgRectangle vb;
    rsvg_handle_get_intrinsic_dimensions(h.get(), &hasW, &lw, &hasH, &lh, &hasVb, &vb);
    if (hasVb && vb.width > 0 && vb.height > 0)
        return glm::vec2(static_cast<float>(vb.width), static_cast<float>(vb.height));
    if (error) *error = "the document has no size (no width/height and no viewBox)";
    return std::nullopt;
}

std::optional<Bitmap> rasterizeSvg(std::string_view bytes, int width, int height, std::string* error) {
    // The upper bound also limits memory: 16384 x 16384 at 4 bytes a pixel is already 1 GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        if (error) *error = "bad raster size " + std::to_string(width) + "x" + std::to_string(height);
        return std::nullopt;
    }
    HandlePtr h = openHandle(bytes, error);
    if (!h) return std::nullopt;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo returns an error surface rather than null, so the status must be checked, and even a
    // failed surface is destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = "cannot allocate a cairo surface";
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* gerr = nullptr;
    // The viewport has the target size; librsvg scales the viewBox into it
    // (preserveAspectRatio of the document applies).
    const bool ok = rsvg_handle_render_document(h.get(), cr, &viewport, &gerr);
    cairo_destroy(cr);
    if (!ok) {
        if (error) *error = gerr ? gerr->message : "rendering failed";
        if (gerr) g_error_free(gerr);
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);
    // Cairo's ARGB32 is premultiplied, native-endian 32-bit words; the engine
    // wants straight RGBA bytes.
    Bitmap out(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and comes from cairo, so rows are stepped by it and not by the
        // width.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* dst = out.at(0, y);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Undoes the premultiplication with rounding: red 64 at alpha 128 becomes (64 * 255 +
            // 64) / 128 = 128. Alpha 0 would divide by zero, and at 255 the values are already
            // straight.
            if (a != 0 && a != 255) {
                r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
            }
            dst[0] = static_cast<uint8_t>(r);
            dst[1] = static_cast<uint8_t>(g);
            dst[2] = static_cast<uint8_t>(b);
            dst[3] = static_cast<uint8_t>(a);
            dst += 4;
        }
    }
    cairo_surface_destroy(surface);
    return out;
}

std::string svgForbiddenElement(std::string_view bytes) {
    // A plain scan for element openings, good enough for hand-written art:
    // "<text", "<image" (also with a namespace prefix like "<svg:text").
    for (size_t i = bytes.find('<'); i != std::string_view::npos; i = bytes.find('<', i + 1)) {
        size_t j = i + 1;
        // Stops at the end of the tag name as well, so a colon in a later attribute such as
        // xlink:href is not taken for a namespace prefix.
        size_t colon = bytes.find_first_of(": \t\r\n/>", j);
        if (colon != std::string_view::npos && bytes[colon] == ':') j = colon + 1;
        for (const char* name : {"text", "image"}) {
            const size_t n = std::strlen(name);
            if (bytes.substr(j, n) == name && j + n < bytes.size()) {
                const char c = bytes[j + n];
                // The name must end here: "<textPath" starts with "text" but is not a match.
                if (c == ' ' || c == '>' || c == '/' || c == '\t' || c == '\n' || c == '\r') return name;
            }
        }
    }
    return "";
}

}  // namespace engine

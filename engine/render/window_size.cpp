/*
 * Fits a wished window size to the display and keeps the chosen size as two integers in a text
 * file. Absent, malformed and out-of-range contents all read as no value, so the caller needs just
 * one fallback.
 */
#include "engine/render/window_size.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace engine {

glm::ivec2 fitWindowToDisplay(glm::ivec2 wanted, glm::ivec2 usable) {
    // Also keeps the divisions below away from zero.
    wanted = glm::max(wanted, glm::ivec2(64));
    const glm::ivec2 room(usable.x, usable.y - kTitleBarAllowance);
    if (room.x <= 0 || room.y <= 0) return wanted;  // no display to measure: keep the wish
    // Wanted 1000 x 2000 on a usable 1920 x 1040 leaves room for 1920 x 1000, so the factor is 0.5
    // and the window 500 x 1000.
    const double scale = std::min(
        {1.0, static_cast<double>(room.x) / wanted.x, static_cast<double>(room.y) / wanted.y});
    const glm::ivec2 fitted(static_cast<int>(std::floor(wanted.x * scale)),
                            static_cast<int>(std::floor(wanted.y * scale)));
    // The minimum wins over the fit on a display with less room than this.
    return glm::max(fitted, glm::ivec2(64));
}

std::string windowSizeFile(const std::string& storePath) {
    return (std::filesystem::path(storePath).parent_path() / "window-size.txt").string();
}

std::optional<glm::ivec2> readWindowSize(const std::string& path) {
    std::ifstream in(path);
    int w = 0, h = 0;
    if (!(in >> w >> h)) return std::nullopt;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) {
        log("window: " + path + " holds no usable size; using the default");
        return std::nullopt;
    }
    return glm::ivec2(w, h);
}

bool writeWindowSize(const std::string& path, glm::ivec2 size) {
    std::ofstream out(path, std::ios::trunc);
    if (out << size.x << ' ' << size.y << '\n') return true;
    logFailure("window: cannot write " + path);
    return false;
}

}  // namespace engine

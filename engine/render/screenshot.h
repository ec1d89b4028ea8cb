#pragma once
// PNG files of bitmaps: screenshots, and golden images in tests.
#include <optional>
#include <string>

#include "engine/art/bitmap.h"

namespace engine {

bool savePng(const Bitmap& bitmap, const std::string& path, std::string* error = nullptr);
[[nodiscard]] std::optional<Bitmap> loadPng(const std::string& path, std::string* error = nullptr);

}  // namespace engine

#pragma once
// The shipped, read-only data folder. Files are read whole into memory
// through SDL's file access (which also reads from an app package on phones);
// every loader takes the bytes, so loaders are testable without files.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    explicit DataFolder(std::string root) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }
    // `relPath` is relative to the data root; a leading "/" is allowed
    // ("/PotionsOrders/Orders.json"). Paths that climb out of the folder
    // ("..") or are absolute after the slash are refused.
    [[nodiscard]] std::optional<std::string> read(std::string_view relPath) const;
    bool exists(std::string_view relPath) const;
    std::string fullPath(std::string_view relPath) const;

    // Resolves the default data folder: next to the executable.
    static std::string defaultRoot();

private:
    std::string root_;
};

// True when `relPath` stays inside its folder (no "..", no drive or root).
bool isSafeRelativePath(std::string_view relPath);

}  // namespace engine

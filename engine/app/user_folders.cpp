/*
 * Builds the folder list as one string, taking the log's path from the save's path and asking the
 * two caches for their own default folders.
 */
#include "engine/app/user_folders.h"

#include <filesystem>

#include "engine/art/raster_cache.h"
#include "engine/audio/audio_system.h"

namespace engine {

std::string describeUserFolders(const std::string& prefsPath) {
    const std::string folder = std::filesystem::path(prefsPath).parent_path().string();
    // A bare file name has no parent, so the log is then shown without a leading slash.
    return "  save                   " + prefsPath + "\n" + "  log                    " +
           (folder.empty() ? "" : folder + "/") + "tavelle.log\n" + "  picture cache          " +
           RasterCache::defaultDir() + "\n" + "  sound cache            " +
           AudioSystem::defaultCacheFolder() + "\n";
}

}  // namespace engine

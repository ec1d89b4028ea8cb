// `tavelle --validate` reads the orders file the way the game does at start,
// so a damaged story is caught before a player meets its error panel.
#include <optional>
#include <ostream>
#include <string>

#include "engine/app/engine.h"
#include "engine/app/validate.h"
#include "story/load_story.h"

namespace tavelle {
namespace {

int checkOrders(engine::Engine& engine, std::ostream& out) {
    const std::string path = std::string(LoadStory::kOrdersPath).substr(1);
    const std::optional<std::string> text = engine.data().read(LoadStory::kOrdersPath);
    if (!text) {
        out << path << ": cannot be read\n";
        return 1;
    }
    const bool loaded = LoadStory::LoadFromText(*text, LoadStory::kOrdersPath);
    out << path << ": " << (loaded ? std::string("ok") : LoadStory::loadError) << "\n";
    LoadStory::ResetStatics();
    return loaded ? 0 : 1;
}

}  // namespace
}  // namespace tavelle

ENGINE_DATA_CHECK("orders", tavelle::checkOrders)

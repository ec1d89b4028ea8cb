/*
 * Publishes a scene's display lists in static fields so that Reload() needs no instance. start()
 * copies them over whatever an earlier instance left; until then the lists are empty and Reload()
 * does nothing.
 */
#include "shell/items_sontrolller.h"

#include "core/class_reset.h"
#include "engine/core/log.h"
#include "engine/scene/operations.h"

namespace tavelle {
namespace {

// Reloads each display of one list; the first failure ends this list.
void reloadList(const std::vector<engine::Ref<engine::GameObject>>& list, const char* what) {
    for (size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* o = list[i].get();
        // An object that is gone counts as NotFound and ends the list just like a display without
        // the operation.
        const engine::OperationResult r = o ? engine::Operations::call(*o, "Reload")
                                            : engine::OperationResult::NotFound;
        if (r != engine::OperationResult::Called) {
            engine::log(std::string("ItemsSontrolller.Reload: ") + what + " " + std::to_string(i) + " (" +
                        (o ? o->path() : std::string("gone")) +
                        ") cannot reload; skipping the rest of the list");
            return;
        }
    }
}

}  // namespace

void ItemsSontrolller::start() {
    tts = tt;
    LoadInfoItemss = LoadInfoItem;
    LoadInfoItems = loadInfoItems;
    LoadInfoDownItemss = LoadInfoDownItems;
}

void ItemsSontrolller::Reload() {
    // Failures stay within one list: if item display 1 fails, displays 2 onwards are skipped but
    // the residents still reload.
    reloadList(LoadInfoItemss, "item display");
    reloadList(tts, "resident display");
    reloadList(LoadInfoDownItemss, "multi-part display");
}

void ItemsSontrolller::ResetStatics() {
    // These fields outlive the component that filled them, so the class reset has to empty them.
    tts.clear();
    LoadInfoItemss.clear();
    LoadInfoItems = {};
    LoadInfoDownItemss.clear();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ItemsSontrolller, "ItemsSontrolller")

TAVELLE_CLASS_RESET(tavelle::ItemsSontrolller, &tavelle::ItemsSontrolller::ResetStatics)

/*
 * Publishes a scene's service objects to the rest of the game. On awake the references set on the
 * scene object are copied into static fields, which other classes read directly, so they can be
 * used only after a registry has awoken and should be checked for null. The statics persist from
 * scene to scene until ResetStatics empties them. A new service needs its pair of fields plus a
 * line in describe, awake and ResetStatics.
 */
#include "core/pool_objects.h"

#include "core/class_reset.h"
#include "core/money_controller.h"
#include "outreach/patreon_scroll.h"
#include "shell/alert_tablo.h"
#include "shell/audio_controller.h"
#include "shell/load_scene_ui.h"
#include "shell/localization/localization_manager.h"
#include "shell/localization/localized_text.h"
#include "shell/scene_switcher.h"
#include "shell/ui_buttons_controller.h"
#include "shell/volume_value.h"
#include "story/delivery/delivery_selector.h"
#include "story/shop/speech_panel.h"

namespace tavelle {

void PoolObjects::describe(engine::TypeBuilder<PoolObjects>& t) {
    t.field("_alertTablo", &PoolObjects::_alertTablo)
        .field("_volumeValue", &PoolObjects::_volumeValue)
        .field("_sceneSwitcher", &PoolObjects::_sceneSwitcher)
        .field("_loadSceneUI", &PoolObjects::_loadSceneUI)
        .field("_money", &PoolObjects::_money)
        .field("_uiButton", &PoolObjects::_uiButton)
        .field("_speechPanel", &PoolObjects::_speechPanel)
        .field("_audioController", &PoolObjects::_audioController)
        .field("_loadAllInfo", &PoolObjects::_loadAllInfo)
        .field("_patreonScroll", &PoolObjects::_patreonScroll)
        .field("_deliverySelector", &PoolObjects::_deliverySelector)
        .field("_fastBook", &PoolObjects::_fastBook);
}

void PoolObjects::awake() {
    // The order matters to nobody today but is kept fixed on purpose.
    if (_alertTablo) alertTablo = _alertTablo;
    if (_volumeValue) volumeValue = _volumeValue;
    if (_sceneSwitcher) sceneSwitcher = _sceneSwitcher;
    if (_loadSceneUI) loadSceneUI = _loadSceneUI;
    if (_money) money = _money;
    if (_uiButton) uiButton = _uiButton;
    if (_speechPanel) speechPanel = _speechPanel;
    if (_audioController) audioController = _audioController;
    if (_loadAllInfo) loadAllInfo = _loadAllInfo;
    // The refresh callback is registered only when a scene brings a list.
    if (_patreonScroll) {
        patreonScroll = _patreonScroll;
        // A language switch reaches the list through this registry entry.
        LocalizationManager::SetSupportersRefresh(&PoolObjects::OrderSupporters);
    }
    if (_deliverySelector) deliverySelector = _deliverySelector;
    if (_fastBook) fastBook = _fastBook;
}

// Looks the list up at the time of the call, so the registered callback holds no pointer of its
// own and does nothing when the entry is empty.
void PoolObjects::OrderSupporters() {
    if (PatreonScroll* p = patreonScroll.get()) p->Order();
}

LocalizedText& PoolObjects::localizedText() { return LocalizedText::Global(); }

// Has to cover each static that awake can fill: awake skips empty fields, so an entry left out
// here would carry over into the next start.
void PoolObjects::ResetStatics() {
    alertTablo = {};
    volumeValue = {};
    sceneSwitcher = {};
    loadSceneUI = {};
    money = {};
    uiButton = {};
    speechPanel = {};
    audioController = {};
    loadAllInfo = {};
    patreonScroll = {};
    deliverySelector = {};
    fastBook = {};
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PoolObjects, "PoolObjects")
ENGINE_COMPONENT(tavelle::LoadAllInfo, "LoadAllInfo")

TAVELLE_CLASS_RESET(tavelle::PoolObjects, &tavelle::PoolObjects::ResetStatics)

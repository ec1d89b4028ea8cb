#pragma once
// The registry of shared services. One object in every scene carries it;
// when it is created, each of its set references is copied into the
// class-wide field of the same name (without the underscore), in a fixed
// order. An empty field leaves the class-wide one as an earlier scene set
// it. Services whose classes arrive with later parts of the game join here.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class AlertTablo;
class VolumeValue;
class SceneSwitcher;
class LoadSceneUI;
class UiButtonsController;
class AudioController;
class LoadAllInfo;
class LocalizedText;
class MoneyController;
class SpeechPanel;
class DeliverySelector;
class PatreonScroll;

class PoolObjects : public engine::Component {
public:
    engine::Ref<AlertTablo> _alertTablo;
    engine::Ref<VolumeValue> _volumeValue;
    engine::Ref<SceneSwitcher> _sceneSwitcher;
    engine::Ref<LoadSceneUI> _loadSceneUI;
    engine::Ref<MoneyController> _money;
    engine::Ref<UiButtonsController> _uiButton;
    engine::Ref<SpeechPanel> _speechPanel;
    engine::Ref<AudioController> _audioController;
    engine::Ref<LoadAllInfo> _loadAllInfo;
    engine::Ref<PatreonScroll> _patreonScroll;
    engine::Ref<DeliverySelector> _deliverySelector;
    engine::Ref<engine::GameObject> _fastBook;

    static inline engine::Ref<AlertTablo> alertTablo;
    static inline engine::Ref<VolumeValue> volumeValue;
    static inline engine::Ref<SceneSwitcher> sceneSwitcher;
    static inline engine::Ref<LoadSceneUI> loadSceneUI;
    static inline engine::Ref<MoneyController> money;
    static inline engine::Ref<UiButtonsController> uiButton;
    static inline engine::Ref<SpeechPanel> speechPanel;
    static inline engine::Ref<AudioController> audioController;
    static inline engine::Ref<LoadAllInfo> loadAllInfo;
    static inline engine::Ref<PatreonScroll> patreonScroll;
    static inline engine::Ref<DeliverySelector> deliverySelector;
    static inline engine::Ref<engine::GameObject> fastBook;

    // The text lookup of the current language: one per process, with no
    // scene object of its own.
    static LocalizedText& localizedText();
    // Asks the shared supporters' list to fetch and show the list of the
    // language now current (called after a language switch).
    static void OrderSupporters();

    static void describe(engine::TypeBuilder<PoolObjects>& t);
    void awake() override;
    static void ResetStatics();
};

// Marker object of a scene's registry (no behaviour).
class LoadAllInfo : public engine::Component {};

}  // namespace tavelle

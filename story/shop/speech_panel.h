#pragma once
// The shop's speech panel (PoolObjects::speechPanel): plays a visitor's
// conversation line by line from the language files, then either lets a
// visitor who only talks leave, or shows the visitor's request line with a
// give button (one potion of the asked kind from stock) and a replay button.
// While it is open the shell's top buttons shrink away, a shade catches
// every touch around it and the shop's touch areas are off.
//
// Text keys: line n of conversation t of visitor c is c + "Talk" + t + "~" + n,
// the request line c + "~" + t + "~0~Special", the name c.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class CharactorManager;
class GiftLogic;
class Charactet;

class SpeechPanel : public engine::Component {
public:
    std::vector<std::string> charactersNames;
    std::vector<engine::Ref<engine::GameObject>> colliders;  // touch areas switched off while open
    engine::Ref<engine::GameObject> buttonNext;              // the shade shown while open
    engine::Ref<engine::GameObject> nameCharacter;           // labels
    engine::Ref<engine::GameObject> text;
    engine::Ref<engine::GameObject> panel;        // the bubble; its button shows the next line
    engine::Ref<engine::GameObject> next;         // the request's buttons (give, replay)
    engine::Ref<engine::GameObject> nextB;        // the next-line button
    engine::Ref<engine::GameObject> close;        // the close button of a request
    engine::Ref<engine::GameObject> money;        // the give button
    engine::Ref<engine::GameObject> potionIcon;   // the asked potion's picture beside the request
    engine::Ref<engine::GameObject> potionStock;  // how many of it are in stock
    engine::Ref<CharactorManager> charactorManager;
    engine::Ref<GiftLogic> gift;

    int id = 0;  // slot + 1 of the visitor speaking; 0 when none
    int count = 0;
    std::string nameCh;
    std::string talkID;

    // Conversations whose end brings a gift (name + conversation number).
    static bool GiftAtEnd(const std::string& key);

    static void describe(engine::TypeBuilder<SpeechPanel>& t);

    void Open(const std::string& nameCh, const std::string& talkID, int id);
    void Next();
    void Close();
    void Accept();
    void Repeat();
    void ClosePanel();
    void LoadColliders();
    void ButtonsControl(bool b);
    // Leaving the shop while the panel holds the shell's top buttons shrunk
    // (mid-conversation, or in the second before they come back) gives them
    // back at once: they live on in the next scene.
    void onDisable() override;
    void SwitchButton(bool b);
    static int GetCount(const std::string& name);
    static void AddOrTakeCount(const std::string& paramName, int i);

    bool isOpen() const;
    bool requestShown() const { return requestShown_; }
    const std::string& shownText() const { return shown_; }

private:
    void open(const std::string& name, const std::string& talk, int slotId, bool reloadProfile);
    Charactet* speaker() const;
    void setText(const std::string& s);
    void setButton(const engine::Ref<engine::GameObject>& o, bool interactable);
    void clear();
    engine::Routine scaleTopButtons(bool on);
    void showRequest(const std::string& potion);
    std::string shown_;
    bool requestShown_ = false;
    bool buttonsTaken_ = false;
    engine::RoutineId scaling_ = 0;
};

}  // namespace tavelle

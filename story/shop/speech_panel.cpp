#include "story/shop/speech_panel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/alert_tablo.h"
#include "shell/label_text.h"
#include "shell/localization/localized_text.h"
#include "shell/refused_tap.h"
#include "shell/scene_switcher.h"
#include "shell/ui_buttons_controller.h"
#include "shell/volume_value.h"
#include "story/load_story.h"
#include "story/shop/charactet.h"
#include "story/shop/charactor_manager.h"
#include "story/shop/gift_logic.h"
#include "ui_anim/ease_scale.h"

namespace tavelle {

namespace {

// The size is written out, so it has to change with the list: an entry too many does not compile,
// and an entry too few leaves an empty string that would match an empty key.
constexpr std::array<std::string_view, 21> kGiftsAtEnd{
    "FairyUna4",  "PumpkinTom4", "Tuk-tuk4",   "Safo4",      "Pero4",          "Olli4",    "Meri4",
    "Mel4",       "MrToad3",     "MrToad4",    "Mira4",      "Melisa5",        "Martina4", "Pollok4",
    "Krasnulya4", "Kalisa4",     "Gribockin4", "GnomeNori5", "AstrologLilly4", "Amona4",   "Kartulya4"};

// The text of `key`, or nothing when the language table lacks it.
bool Lookup(const std::string& key, std::string& out) {
    // A throw from Text means the key is missing. Next depends on this answer to find the end of a
    // conversation, so a miss is not logged here.
    try {
        out = PoolObjects::localizedText().Text(key);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Shows the key itself in place of a missing text, so the gap can be seen on screen as well as in
// the log.
std::string TextOr(const std::string& key) {
    std::string s;
    if (Lookup(key, s)) return s;
    engine::logFailure("speech: no text for \"" + key + "\"");
    return key;
}

void ShowBell(const std::string& name) {
    if (!PoolObjects::uiButton || !PoolObjects::uiButton->vizitors) return;
    engine::Operations::call(*PoolObjects::uiButton->vizitors, "ShowCharacter", engine::Json(name));
}

}  // namespace

bool SpeechPanel::GiftAtEnd(const std::string& key) {
    return std::find(kGiftsAtEnd.begin(), kGiftsAtEnd.end(), key) != kGiftsAtEnd.end();
}

void SpeechPanel::describe(engine::TypeBuilder<SpeechPanel>& t) {
    t.field("charactersNames", &SpeechPanel::charactersNames)
        .field("colliders", &SpeechPanel::colliders)
        .field("buttonNext", &SpeechPanel::buttonNext)
        .field("nameCharacter", &SpeechPanel::nameCharacter)
        .field("text", &SpeechPanel::text)
        .field("panel", &SpeechPanel::panel)
        .field("next", &SpeechPanel::next)
        .field("nextB", &SpeechPanel::nextB)
        .field("close", &SpeechPanel::close)
        .field("money", &SpeechPanel::money)
        .field("potionIcon", &SpeechPanel::potionIcon)
        .field("potionStock", &SpeechPanel::potionStock)
        .field("charactorManager", &SpeechPanel::charactorManager)
        .field("gift", &SpeechPanel::gift);
}

bool SpeechPanel::isOpen() const { return panel && panel->activeSelf(); }

// Ids count from 1 and the manager's list from 0, so id 1 is characters[0]. With id 0, no manager
// or too short a list the result is null, and callers have to check for it.
Charactet* SpeechPanel::speaker() const {
    if (!charactorManager || id < 1 || id > static_cast<int>(charactorManager->characters.size()))
        return nullptr;
    return charactorManager->characters[static_cast<size_t>(id - 1)].get();
}

void SpeechPanel::setText(const std::string& s) {
    shown_ = s;
    if (text) SetLabelText(text.get(), s);
}

void SpeechPanel::setButton(const engine::Ref<engine::GameObject>& o, bool interactable) {
    if (!o) return;
    if (auto* b = o->getComponent<engine::Button>()) b->interactable = interactable;
}

void SpeechPanel::Open(const std::string& name, const std::string& talk, int slotId) {
    open(name, talk, slotId, true);
}

void SpeechPanel::open(const std::string& name, const std::string& talk, int slotId, bool reloadProfile) {
    if (slotId < 1 || slotId > 4) {
        engine::logFailure("speech: no visitor place " + std::to_string(slotId));
        return;
    }
    // A request switches this button off in Close, and Accept does the same to the give button, so
    // both are switched on again for the next visitor.
    setButton(panel, true);
    requestShown_ = false;
    if (next) next->setActive(false);
    // A new conversation starts with the next-line button, whatever the last one ended with.
    if (nextB) nextB->setActive(true);
    if (close) close->setActive(false);
    setButton(money, true);
    nameCh = name;
    talkID = talk;
    id = slotId;
    // Done before the heard check, so the shop is covered for a repeated request as well as for a
    // new conversation.
    ButtonsControl(false);
    SwitchButton(false);
    if (nameCharacter) SetLabelText(nameCharacter.get(), TextOr(name));
    SaveDate::PlayerProfile& profile = reloadProfile ? LoadStory::LoadProfile() : LoadStory::profile;
    if (profile.characterInShopWassLisenedBool(id - 1)) {
        // Heard before: straight to the end (the request line, for a visitor who asks).
        Close();
        return;
    }
    count = 0;
    if (panel) panel->setActive(true);
    VolumeValue::PlaySFX("open_paper");
    setText(TextOr(nameCh + "Talk" + talkID + "~0"));
}

void SpeechPanel::Next() {
    // The request line stays until the potion is given or the panel closed.
    if (id == 0 || requestShown_) return;
    ++count;
    const std::string key = nameCh + "Talk" + talkID + "~" + std::to_string(count);
    std::string line;
    if (Lookup(key, line)) {
        engine::log("speech: " + nameCh + " " + talkID + " line " + std::to_string(count));
        setText(line);
        return;
    }
    engine::log("speech: " + nameCh + " " + talkID + " ends after " + std::to_string(count) + " lines");
    // A gift at the end of a conversation goes to visitors who only talk; a
    // visitor who asks gives hers with the potion, so replaying the
    // conversation never brings a second one.
    Charactet* who = speaker();
    const bool asks = who && who->asksForPotion();
    // The gift is given before Close, which may empty nameCh and talkID.
    if (GiftAtEnd(nameCh + talkID) && !asks && gift) gift->SetGift(nameCh, talkID);
    Close();
}

void SpeechPanel::Close() {
    if (id == 0) return;
    const int s = id - 1;
    Charactet* who = speaker();
    if (who) who->MoveBack();
    engine::log("speech: close slot " + std::to_string(s));
    auto& prefs = Game::prefs();
    prefs.setInt("CharacterInShopLisened" + std::to_string(s), 1);
    prefs.setInt("CharacterInShopLisenedBells", 1);
    SaveDate::PlayerProfile& profile = LoadStory::profile;
    profile.characterInShopWassLisenedBool(s) = true;
    // Copied because clear empties nameCh before ShowBell is reached.
    const std::string name = nameCh;
    if (!who || !who->asksForPotion()) {
        if (nextB) nextB->setActive(true);
        if (close) close->setActive(false);
        if (who) who->Disapere();
        clear();
        if (panel) panel->setActive(false);
        profile.characterInShopBool(s) = true;
        LoadStory::SaveProfile();
        // With id at 0, a further Next or Close does nothing during the second before the touch
        // areas come back.
        id = 0;
        invoke("LoadColliders", 1.0, [this] { LoadColliders(); });
    } else {
        // The request branch keeps id, nameCh and talkID, since Accept and Repeat still need to
        // know the visitor. The bubble's own button goes off and the give and replay buttons come
        // up.
        if (nextB) nextB->setActive(false);
        if (close) close->setActive(true);
        setButton(panel, false);
        if (next) next->setActive(true);
        if (panel) panel->setActive(true);
        setText(TextOr(nameCh + "~" + talkID + "~0~Special"));
        showRequest(who->namePotion);
        LoadStory::SaveProfile();
    }
    ShowBell(name);
}

void SpeechPanel::showRequest(const std::string& potion) {
    // Next checks this flag, so it is set even when the icon or the stock label is absent.
    requestShown_ = true;
    if (potionIcon)
        if (auto* image = potionIcon->getComponent<engine::Image>()) image->sprite = "potion_" + potion;
    if (potionStock)
        SetLabelText(potionStock.get(), "\xC3\x97 " + std::to_string(Game::prefs().getInt(potion)));
}

// Gives one potion from stock to the visitor who asks. All refusals come before the first change,
// so a refused tap leaves stock, gift and profile as they were and the request stays open for
// another try.
void SpeechPanel::Accept() {
    Charactet* who = speaker();
    if (!who || !who->asksForPotion()) {
        engine::log("speech: nothing to give now");
        return;
    }
    const int s = id - 1;
    const std::string potion = who->namePotion;
    auto& prefs = Game::prefs();
    if (prefs.getInt(potion) < 1) {
        engine::log("speech: no " + potion + " in stock");
        if (PoolObjects::alertTablo)
            PoolObjects::alertTablo->ShowText(TextOr("VisitorNoPotion") + ": " + TextOr(potion));
        if (money) RefusedTap::Shake(*money, 12.f);
        VolumeValue::PlaySFX("cloud");
        return;
    }
    if (gift) gift->SetGift(nameCh, talkID);
    prefs.setInt(potion, prefs.getInt(potion) - 1);
    setButton(money, false);
    SaveDate::PlayerProfile& profile = LoadStory::LoadProfile();
    profile.characterInShopBool(s) = true;
    LoadStory::SaveProfile();
    who->Disapere();
    // Comes before clear, which empties the name the bell is told.
    ShowBell(nameCh);
    id = 0;
    clear();
    if (panel) panel->setActive(false);
    if (next) next->setActive(false);
    ButtonsControl(true);
    SwitchButton(true);
}

void SpeechPanel::Repeat() {
    if (id == 0) return;
    // Cleared in memory only and not saved, which is why open is told not to reload the profile: a
    // reload could bring the heard mark back and jump straight to the request again.
    LoadStory::profile.characterInShopWassLisenedBool(id - 1) = false;
    count = 0;
    const std::string name = nameCh, talk = talkID;
    open(name, talk, id, false);
}

// Puts the panel away without settling anything: no potion is taken and the visitor is not marked
// as done. The touch areas return at once here, not after the second that Close waits.
void SpeechPanel::ClosePanel() {
    if (Charactet* who = speaker()) who->MoveBack();
    clear();
    setText("");
    id = 0;
    if (panel) panel->setActive(false);
    if (next) next->setActive(false);
    ButtonsControl(true);
    SwitchButton(true);
}

void SpeechPanel::clear() {
    requestShown_ = false;
    count = 0;
    nameCh.clear();
    talkID.clear();
}

void SpeechPanel::LoadColliders() {
    ButtonsControl(true);
    SwitchButton(true);
}

void SpeechPanel::ButtonsControl(bool b) {
    buttonsTaken_ = !b;
    // A resize still under way is stopped first, or two routines would pull the same buttons
    // towards different sizes.
    if (scaling_) stopRoutine(scaling_);
    scaling_ = startRoutine(scaleTopButtons(b));
    if (buttonNext) buttonNext->setActive(!b);
}

engine::Routine SpeechPanel::scaleTopButtons(bool on) {
    // The shell's back button (entry 2), the gear (0) and the wallet (1).
    std::vector<engine::Ref<engine::GameObject>> targets;
    for (size_t i : {size_t{2}, size_t{0}, size_t{1}})
        if (i < SceneSwitcher::UiButtonsStatic.size()) targets.push_back(SceneSwitcher::UiButtonsStatic[i]);
    co_await EaseScalesTo(world(), targets, on ? 1.f : 0.f);
    // 0 means no resize is running, so the next ButtonsControl has nothing to stop.
    scaling_ = 0;
}

void SpeechPanel::onDisable() {
    if (!buttonsTaken_) return;
    buttonsTaken_ = false;
    // Goes through the whole list and sets full size directly, with no easing, so the buttons are
    // right before the next scene uses them.
    for (auto& t : SceneSwitcher::UiButtonsStatic)
        if (t) t->transform().setLocalScale({1.f, 1.f, 1.f});
}

void SpeechPanel::SwitchButton(bool b) {
    for (auto& o : colliders) {
        if (!o) continue;
        // An object may carry several colliders, and all of them have to follow, or part of it
        // would still take touches.
        for (auto* c : o->getComponents<engine::Collider2D>()) c->setEnabled(b);
        if (auto* button = o->getComponent<engine::Button>()) button->interactable = b;
    }
}

int SpeechPanel::GetCount(const std::string& name) { return Game::prefs().getInt(name); }

// The amount must fit 16 bits, -32768 to 32767, and a negative one takes away: 5 in stock and -2
// leave 3.
void SpeechPanel::AddOrTakeCount(const std::string& paramName, int i) {
    const int16_t amount = static_cast<int16_t>(i);
    Game::prefs().setInt(paramName, Game::prefs().getInt(paramName) + amount);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::SpeechPanel, "SpeechPanel")
ENGINE_OPERATION(tavelle::SpeechPanel, "Next", &tavelle::SpeechPanel::Next)
ENGINE_OPERATION(tavelle::SpeechPanel, "Close", &tavelle::SpeechPanel::Close)
ENGINE_OPERATION(tavelle::SpeechPanel, "Accept", &tavelle::SpeechPanel::Accept)
ENGINE_OPERATION(tavelle::SpeechPanel, "Repeat", &tavelle::SpeechPanel::Repeat)
ENGINE_OPERATION(tavelle::SpeechPanel, "ClosePanel", &tavelle::SpeechPanel::ClosePanel)
ENGINE_OPERATION(tavelle::SpeechPanel, "LoadColliders", &tavelle::SpeechPanel::LoadColliders)

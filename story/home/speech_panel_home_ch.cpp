/*
 * Plays one resident's talk a line per press and keeps its progress in the saved number store.
 * SetInfo takes the resident's name and counter, and Next shows the line under the current key or,
 * when there is none, ends the talk and closes the panel. A pending request takes the place of the
 * conversation until GetGift answers it. nameCharacter, countSpeech and countString describe the
 * open talk; OnBack clears the name, which makes later calls of Next and GetGift do nothing.
 */
#include "story/home/speech_panel_home_ch.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/bounded_wait.h"
#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "shell/alert_tablo.h"
#include "shell/items_sontrolller.h"
#include "shell/label_text.h"
#include "shell/localization/localization_manager.h"
#include "shell/localization/localized_text.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"
#include "story/home/resident_gifts.h"
#include "story/shop/gift_logic.h"
#include "ui_anim/ease_scale.h"

namespace tavelle {
namespace {

// Speakers by mood: the display-name key of each family of moods.
struct Speaker {
    std::string_view nameKey;
    std::array<std::string_view, 11> moods;
};
constexpr std::array<Speaker, 16> kSpeakers{{
    {"TavelleName",
     {"TavelleBase", "TavelleInspiration", "TavelleAstonishment", "TavelleThoughtfulness",
      "TavelleQuestioning", "TavelleSadness", "TavelleHappy", "TavelleExclamation", "TavelleWiz",
      "TavelleFright", "TavelleFrowning"}},
    {"BukName", {"BukBase", "BukHappy", "BukBewilderment", "BukSadness"}},
    {"GhostName", {"GhostBase", "GhostFunnyAnxiety", "GhostSadness", "GhostHappy", "GhostAngry"}},
    {"MagictoadName",
     {"MagictoadBase", "MagictoadNarcissism", "MagictoadHappy", "MagictoadQuestioning", "MagictoadSadness"}},
    {"AnnoyedjacquesName",
     {"AnnoyedjacquesBase", "AnnoyedjacquesFrowning", "AnnoyedjacquesDissatisfied",
      "AnnoyedjacquesExclamation", "AnnoyedjacquesHappy"}},
    {"CapellaName", {"CapellaBase", "CapellaSadness", "CapellaSmile", "CapellaHappy", "CapellaExclamation"}},
    {"TalkingTubersName",
     {"TalkingTubersBase", "TalkingTubersMiddle", "TalkingTubersRight", "TalkingTubersLeft",
      "TalkingTubersTransformation"}},
    {"WizardName", {"WizardFrowning"}},
    {"SpidersName", {"SpidersBase", "SpidersDissatisfied", "SpidersSadness", "SpidersHappy"}},
    {"RarashekName",
     {"RarashekBase", "RarashekFrowning", "RarashekHappy", "RarashekQuestioning", "RarashekSadness"}},
    {"BrownieName", {"BrownieBase"}},
    {"WigtName", {"WigtBase"}},
    {"TomteName", {"TomteBase"}},
    {"PumpkinName", {"PumpkinBase"}},
    {"MysteriousBoyName",
     {"MysteriousBoyBase", "MysteriousBoyQuestioning", "MysteriousBoySadness", "MysteriousBoyFright",
      "MysteriousBoyHappy", "MysteriousBoyHappyKroha"}},
    {"DuzadezName", {"DuzadezBase"}},
}};

// The text of `key`, or nothing when the language table lacks it.
std::optional<std::string> Lookup(engine::World* world, const std::string& key) {
    // The manager is asked first because a missing key is an expected answer here: GetEmotion
    // tries one mood after another until a text is found.
    if (world)
        if (LocalizationManager* m = LocalizationManager::Find(*world); m && !m->HasKey(key))
            return std::nullopt;
    try {
        return PoolObjects::localizedText().Text(key);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Unlike Lookup, this has to return something to draw, so on failure it logs and gives back the
// key itself.
std::string TextOr(const std::string& key) {
    try {
        return PoolObjects::localizedText().Text(key);
    } catch (const std::exception& e) {
        engine::logFailure(std::string("residents: ") + e.what());
        return key;
    }
}

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

void Alert(const std::string& text) {
    if (PoolObjects::alertTablo) PoolObjects::alertTablo->ShowText(text);
    VolumeValue::PlaySFX("cloud");
}

int TutorStage() { return Game::prefs().getInt("TutorStart"); }

void CallLesson(const engine::Ref<engine::GameObject>& lesson, const char* operation,
                const engine::Json& arg) {
    if (!lesson) {
        engine::log(std::string("residents: no lesson part to tell ") + operation);
        return;
    }
    if (engine::Operations::call(*lesson, operation, arg) != engine::OperationResult::Called)
        engine::log(std::string("residents: the lesson part ") + lesson->path() + " has no " + operation);
}

}  // namespace

void SpeechPanelHomeCh::describe(engine::TypeBuilder<SpeechPanelHomeCh>& t) {
    t.field("collider2Dback", &SpeechPanelHomeCh::collider2Dback)
        .field("next", &SpeechPanelHomeCh::next)
        .field("charactersNames", &SpeechPanelHomeCh::charactersNames)
        .field("charactersSprites", &SpeechPanelHomeCh::charactersSprites)
        .field("gift", &SpeechPanelHomeCh::gift)
        .field("tutor2", &SpeechPanelHomeCh::tutor2)
        .field("backBrown", &SpeechPanelHomeCh::backBrown)
        .field("potionIcon", &SpeechPanelHomeCh::potionIcon)
        .field("potionStock", &SpeechPanelHomeCh::potionStock)
        .field("homeCharacter", &SpeechPanelHomeCh::homeCharacter);
}

void SpeechPanelHomeCh::awake() {
    // Up to stage 17 the touch area keeps the state it has in the scene and the book is hidden.
    // OnBack tests the same bound, so change both together.
    if (TutorStage() > 17) {
        if (collider2Dback)
            for (auto* c : collider2Dback->getComponents<engine::Collider2D>()) c->setEnabled(true);
    } else if (PoolObjects::fastBook) {
        PoolObjects::fastBook->setActive(false);
    }
    nameAndSprites.clear();
    for (size_t i = 0; i < charactersNames.size(); ++i) {
        // Names and faces pair by index. A mood without a face stays in charactersNames, so its
        // lines are still found and spoken, with no face shown.
        if (i >= charactersSprites.size() || !charactersSprites[i]) {
            engine::logFailure("residents: the mood \"" + charactersNames[i] + "\" of " +
                               gameObject()->path() + " has no face");
            continue;
        }
        nameAndSprites[charactersNames[i]] = charactersSprites[i];
    }
}

void SpeechPanelHomeCh::start() {}

// One number store holds the conversation counters (Buk), the pending requests (BukSpecial), the
// potion stock under the potion's name, and flags, so a new key must not collide with any of
// these.
int SpeechPanelHomeCh::ConvertName(const std::string& nameId) { return Game::prefs().getInt(nameId); }

void SpeechPanelHomeCh::SetConvertName(const std::string& nameId) {
    Game::prefs().setInt(nameId, ConvertName(nameId) + 1);
}

void SpeechPanelHomeCh::SetConvertName(const std::string& nameId, int id) {
    Game::prefs().setInt(nameId, id);
}

// Finds the speaker that owns a mood. Short rows of the table leave empty entries at their end;
// without the empty test an empty mood would match Buk's row, the first with room to spare.
std::string SpeechPanelHomeCh::GetNameCharacter(const std::string& name) {
    for (const Speaker& s : kSpeakers)
        for (std::string_view m : s.moods)
            if (!m.empty() && m == name) return std::string(s.nameKey);
    return "NoName";
}

std::optional<std::pair<std::string, std::string>> SpeechPanelHomeCh::GetEmotion(
    const std::string& key) const {
    // For the key Buk~2~0~ this tries Buk~2~0~BukBase and so on for each mood. If two moods have a
    // text, the earlier one in charactersNames wins and the other is not shown.
    for (const std::string& e : charactersNames)
        if (auto t = Lookup(&world(), key + e)) return std::make_pair(*t, e);
    return std::nullopt;
}

std::optional<std::pair<std::string, std::string>> SpeechPanelHomeCh::GetEmotionspecial(
    const std::string& key) const {
    for (const std::string& e : charactersNames)
        if (auto t = Lookup(&world(), key + e + "~Special")) return std::make_pair(*t, e);
    return std::nullopt;
}

bool SpeechPanelHomeCh::isOpen() const { return next && next->activeInHierarchy(); }

bool SpeechPanelHomeCh::requestShown() const {
    // The panel above the marker must be active too, so a closed panel is enough to make GetGift
    // refuse.
    engine::GameObject* box = next ? next->child(1) : nullptr;
    engine::GameObject* marker = box ? box->child(2) : nullptr;
    return marker && marker->activeInHierarchy();
}

void SpeechPanelHomeCh::SetInfo(const std::string& name) {
    nameCharacter = name;
    // Holds the counter for the whole talk. Next moves the stored one on at the end, while the
    // request and final gift steps after that still need the old number.
    countSpeech = ConvertName(name);
    countString = 0;
    engine::log("residents: " + name + " opens conversation " + std::to_string(countSpeech));
    Next();
}

void SpeechPanelHomeCh::OpenHomeCharacter() {
    VolumeValue::PlaySFX("to_basket");
    OffBack();
    SetInfo(homeCharacter);
}

void SpeechPanelHomeCh::Next() {
    if (nameCharacter.empty()) return;
    VolumeValue::PlaySFX("little_click");
    // A reference, not a copy: OnBack empties nameCharacter and r with it, so OnBack must stay the
    // last step on both closing paths.
    const std::string& r = nameCharacter;
    const int s = ConvertName(r + "Special");
    engine::log("residents: " + r + " pending request " + std::to_string(s));
    // A pending request is read under its own number s, not under countSpeech. After Buk's
    // conversation 3, s is 3 while countSpeech is 4, so the lines stand under Buk~3~ and the asked
    // potion under Buk4.
    if (s != 0) {
        const std::string key = r + "~" + std::to_string(s) + "~" + std::to_string(countString) + "~";
        if (auto line = GetEmotionspecial(key)) {
            showLine(line->first, line->second);
            showRequestMarker(true);
            ++countString;
            return;
        }
        // The request's lines are over; it stays pending.
        GetStupidGift(r);
        OnBack();
        return;
    }
    const std::string key = r + "~" + std::to_string(countSpeech) + "~" + std::to_string(countString) + "~";
    engine::log("residents: " + r + " conversation " + std::to_string(countSpeech) + " line " +
                std::to_string(countString));
    if (auto line = GetEmotion(key)) {
        showLine(line->first, line->second);
        ++countString;
        return;
    }
    // The conversation has ended: the resident rests 24 to 35 hours.
    const int hours = Game::random().rangeInclusive(static_cast<int>(kMinRestHours),
                                                    static_cast<int>(kMaxRestHours));
    // The range gives 86400 to 126000 seconds. Tubers passes kLongestRestSeconds, also 126000,
    // when it reads the stamp, so the two must change together.
    const engine::Ticks until = BoundedWait::FromNow(hours * 3600.0);
    Game::prefs().setString(r + "SpeechLimetTimer", std::to_string(until));
    engine::log("residents: " + r + " rests " + std::to_string(hours) + " h, until " + std::to_string(until));
    ItemsSontrolller::Reload();
    const int stage = TutorStage();
    if (stage == 1) CallLesson(tutor2, "Count", engine::Json(countString));
    // In these two stages the counter stays and no request is raised, so the same conversation is
    // still due afterwards.
    if (stage == 15 || stage == 16) {
        CallLesson(tutor2, "TheAnd", engine::Json());
    } else {
        SetConvertName(r);
        // Takes the number of the ended conversation, not the new counter: after MysteriousBoy's
        // conversation 2 the counter is 3 and the pending request 2, and the give button later
        // looks up MysteriousBoy3.
        SetTalkingSpecial(r + "~" + std::to_string(countSpeech) + "~0~");
    }
    GetStupidGift(r);
    OnBack();
}

void SpeechPanelHomeCh::SetTalkingSpecial(const std::string& key) {
    if (!GetEmotionspecial(key)) return;
    // key is r~c~0~: a request follows conversation c.
    const size_t a = key.find('~');
    const size_t b = key.find('~', a + 1);
    if (a == std::string::npos || b == std::string::npos) return;
    const std::string r = key.substr(0, a);
    const int c = std::atoi(key.substr(a + 1, b - a - 1).c_str());
    SetConvertName(r + "Special", c);
    engine::log("residents: " + r + " asks for something after conversation " + std::to_string(c));
}

void SpeechPanelHomeCh::showLine(const std::string& text, const std::string& mood) {
    shown_ = text;
    mood_ = mood;
    // All faces go off before one goes on, so two moods may share one face object.
    for (auto& [name, face] : nameAndSprites) Show(face, false);
    auto it = nameAndSprites.find(mood);
    if (it == nameAndSprites.end()) engine::logFailure("residents: no face for the mood \"" + mood + "\"");
    else Show(it->second, true);
    engine::GameObject* box = next ? next->child(1) : nullptr;
    if (!box) {
        engine::logFailure("residents: the panel " + gameObject()->path() + " has no text box");
        return;
    }
    if (engine::GameObject* t = box->child(0)) SetLabelText(t, text);
    if (engine::GameObject* n = box->child(1)) SetLabelText(n, TextOr(GetNameCharacter(mood)));
}

void SpeechPanelHomeCh::showRequestMarker(bool on) {
    engine::GameObject* box = next ? next->child(1) : nullptr;
    engine::GameObject* marker = box ? box->child(2) : nullptr;
    if (marker) marker->setActive(on);
    if (!on) return;
    // What the request asks for, beside the give button.
    const auto row = RequestFor(nameCharacter + std::to_string(countSpeech));
    std::string sprite = "icon_coin", count;
    if (row && !row->potion.empty()) {
        sprite = "potion_" + row->potion;
        // The two bytes are the multiplication sign in UTF-8. The number after it is the stock
        // held, not the amount asked, which is one potion.
        count = "\xC3\x97 " + std::to_string(ConvertName(row->potion));
    } else if (row && row->coins > 0) {
        count = MoneyController::AddDots(std::to_string(row->coins));
    }
    if (potionIcon)
        if (auto* image = potionIcon->getComponent<engine::Image>()) image->sprite = sprite;
    // The icon is hidden when the counter has no row or the row asks for neither coins nor a
    // potion; the label is then empty as well.
    Show(potionIcon, row.has_value() && (row->coins > 0 || !row->potion.empty()));
    if (potionStock) SetLabelText(potionStock.get(), count);
}

void SpeechPanelHomeCh::giveGift(const std::string& name, const std::string& talk) {
    if (gift) gift->SetGift(name, talk);
    else engine::logFailure("residents: no gift display for " + name + talk);
}

void SpeechPanelHomeCh::GetGift() {
    const std::string r = nameCharacter;
    // Only a request being shown can be answered, so a second press (or a
    // press after the panel closed) gives nothing twice.
    if (r.empty() || ConvertName(r + "Special") == 0 || !requestShown()) {
        engine::log("residents: nothing to give now");
        return;
    }
    const auto row = RequestFor(r + std::to_string(countSpeech));
    if (!row) {
        engine::log("residents: " + r + std::to_string(countSpeech) +
                    " asks for nothing the give button knows");
        return;
    }
    if (row->coins > 0) {
        MoneyController* wallet = PoolObjects::money.get();
        // With too few coins nothing is written: the request stays pending and the panel open.
        if (!wallet || !wallet->CheckCoins(row->coins)) return;
        wallet->ChangeCoins(-row->coins);
        SetConvertName(r + "Special", 0);
        giveGift(r, row->giftTalk);
        SetConvertName("id16special", 1);
        // The broom itself comes at the end of the next conversation.
        if (PoolObjects::alertTablo) PoolObjects::alertTablo->Show("HomeTubersBroomPaid");
    } else if (!row->potion.empty()) {
        // The stock is tested before anything is written, so a refusal costs nothing and the panel
        // stays open.
        if (ConvertName(row->potion) <= 0) {
            Alert(TextOr("VisitorNoPotion") + ": " + TextOr(row->potion));
            return;
        }
        SetConvertName(row->potion, ConvertName(row->potion) - 1);
        SetConvertName(r + "Special", 0);
        // FinalGiftFor reads this flag, but not in this call: after Buk4 is answered, the final
        // gift waits for the end of Buk's next conversation.
        if (row->lastRequest) SetConvertName(r + "LastSpeechComplete", 1);
        giveGift(r, row->giftTalk);
    } else {
        // A free gift: given once, and the request is answered.
        SetConvertName(r + "Special", 0);
        giveGift(r, row->giftTalk);
    }
    engine::log("residents: " + row->key + " answered");
    if (row->reload) ItemsSontrolller::Reload();
    OnBack();
}

void SpeechPanelHomeCh::GetStupidGift(const std::string& name) {
    // Reached when the lines of a conversation or a request run out. Closing the panel early or
    // pressing the give button does not come through here.
    const auto final = FinalGiftFor(name, countSpeech);
    if (!final) return;
    if (final->unlockBoyVariant) SetConvertName("id2special", 1);
    engine::log("residents: final gift " + name + final->giftTalk);
    giveGift(name, final->giftTalk);
    if (final->reloadAfter) ItemsSontrolller::Reload();
}

void SpeechPanelHomeCh::OnBack() {
    showRequestMarker(false);
    countString = 0;
    nameCharacter.clear();
    // Through stage 17 the touch area and the book stay off after a talk, as OffBack left them.
    if (TutorStage() > 17) {
        if (collider2Dback)
            for (auto* c : collider2Dback->getComponents<engine::Collider2D>()) c->setEnabled(true);
        if (PoolObjects::fastBook) PoolObjects::fastBook->setActive(true);
    }
    ButtonsControl(true);
    Show(backBrown, false);
    Show(next, false);
}

void SpeechPanelHomeCh::OffBack() {
    if (PoolObjects::fastBook) PoolObjects::fastBook->setActive(false);
    if (collider2Dback)
        for (auto* c : collider2Dback->getComponents<engine::Collider2D>()) c->setEnabled(false);
    ButtonsControl(false);
    Show(backBrown, true);
    Show(next, true);
}

void SpeechPanelHomeCh::ButtonsControl(bool b) {
    buttonsTaken_ = !b;
    // A scaling still running is stopped first, or the old and the new one would pull the same
    // buttons towards different sizes.
    if (scaling_) stopRoutine(scaling_);
    scaling_ = startRoutine(scaleButtons(b));
}

engine::Routine SpeechPanelHomeCh::scaleButtons(bool on) {
    // The room's own buttons, then the shell's back button (entry 2), the
    // gear (0) and the wallet (1).
    std::vector<engine::Ref<engine::GameObject>> targets{engine::Ref<engine::GameObject>(gameObject())};
    // Entries past the end of the shell's list are left out, so a shorter list is no error.
    for (size_t i : {size_t{2}, size_t{0}, size_t{1}})
        if (i < SceneSwitcher::UiButtonsStatic.size()) targets.push_back(SceneSwitcher::UiButtonsStatic[i]);
    co_await EaseScalesTo(world(), targets, on ? 1.f : 0.f);
    scaling_ = 0;
}

void SpeechPanelHomeCh::onDisable() {
    // Leaving the room mid-conversation gives the shell's buttons back at once.
    if (!buttonsTaken_) return;
    buttonsTaken_ = false;
    for (auto& t : SceneSwitcher::UiButtonsStatic)
        if (t) t->transform().setLocalScale({1.f, 1.f, 1.f});
}

}  // namespace tavelle

// The operations are called by these strings, so a renamed method must keep its string for the
// callers that use it.
ENGINE_COMPONENT(tavelle::SpeechPanelHomeCh, "SpeechPanelHomeCh")
ENGINE_OPERATION(tavelle::SpeechPanelHomeCh, "SetInfo", &tavelle::SpeechPanelHomeCh::SetInfo)
ENGINE_OPERATION(tavelle::SpeechPanelHomeCh, "OpenHomeCharacter",
                 &tavelle::SpeechPanelHomeCh::OpenHomeCharacter)
ENGINE_OPERATION(tavelle::SpeechPanelHomeCh, "Next", &tavelle::SpeechPanelHomeCh::Next)
ENGINE_OPERATION(tavelle::SpeechPanelHomeCh, "GetGift", &tavelle::SpeechPanelHomeCh::GetGift)
ENGINE_OPERATION(tavelle::SpeechPanelHomeCh, "OnBack", &tavelle::SpeechPanelHomeCh::OnBack)
ENGINE_OPERATION(tavelle::SpeechPanelHomeCh, "OffBack", &tavelle::SpeechPanelHomeCh::OffBack)

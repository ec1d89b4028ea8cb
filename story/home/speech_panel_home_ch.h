#pragma once
// The residents' conversation panel of the house. It plays a resident's
// next conversation line by line from the language files; each line is
// spoken by the resident or by Tavelle, with the speaker's face and name.
//
// Text keys, r the resident, c the conversation, n the line from 0, e the
// speaker's mood (one of `charactersNames`, tried in order: the first key
// that exists gives the line and its mood):
//   conversation line  r~c~n~e
//   request line       r~s~n~e~Special   (s: the pending request)
// When a conversation ends the resident rests 24 to 35 hours, its counter
// moves on, and a request may become pending (its line 0 exists); the
// request's give button takes one potion (or the Tubers' coins) and brings
// a gift. Final gifts are checked at the end of every conversation and
// request. During the first day's lesson the panel reports to the lesson
// (`tutor2`): the welcome's line count at stage 1, the end at stage 15.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class GiftLogic;

class SpeechPanelHomeCh : public engine::Component {
public:
    engine::Ref<engine::GameObject> collider2Dback;  // the residents' touch area behind the panel
    // The panel's content; its child 1 holds the line text (child 0), the
    // speaker's name (child 1) and the request marker (child 2).
    engine::Ref<engine::GameObject> next;
    std::vector<std::string> charactersNames;                        // moods, in search order
    std::vector<engine::Ref<engine::GameObject>> charactersSprites;  // the face of each mood
    engine::Ref<GiftLogic> gift;
    engine::Ref<engine::GameObject> tutor2;       // the lesson part told about the welcome
    engine::Ref<engine::GameObject> backBrown;    // the darkened backdrop
    engine::Ref<engine::GameObject> potionIcon;   // the asked potion (or coin) beside a request
    engine::Ref<engine::GameObject> potionStock;  // how many of it there are
    std::string homeCharacter = "Brownie";        // the house's own character (the first day's lesson)

    std::string nameCharacter;
    int countSpeech = 0;
    int countString = 0;

    static constexpr double kMinRestHours = 24;
    static constexpr double kMaxRestHours = 35;
    static constexpr double kLongestRestSeconds = kMaxRestHours * 3600;

    static void describe(engine::TypeBuilder<SpeechPanelHomeCh>& t);

    void SetInfo(const std::string& name);
    // The lesson's opening of the home character's conversation: the sound
    // "to_basket", the panel, then its first line.
    void OpenHomeCharacter();
    void Next();
    void GetGift();
    void OnBack();
    void OffBack();
    void GetStupidGift(const std::string& name);
    // The line under `key` + a mood: the text and the mood, or nothing.
    std::optional<std::pair<std::string, std::string>> GetEmotion(const std::string& key) const;
    std::optional<std::pair<std::string, std::string>> GetEmotionspecial(const std::string& key) const;
    // The display-name key of a mood ("NoName" for an unknown one).
    static std::string GetNameCharacter(const std::string& name);
    void SetTalkingSpecial(const std::string& key);
    void ButtonsControl(bool b);
    static int ConvertName(const std::string& nameId);
    static void SetConvertName(const std::string& nameId);
    static void SetConvertName(const std::string& nameId, int id);

    bool isOpen() const;
    const std::string& shownText() const { return shown_; }
    const std::string& shownMood() const { return mood_; }
    bool requestShown() const;

    void awake() override;
    void start() override;
    void onDisable() override;

private:
    void showLine(const std::string& text, const std::string& mood);
    void showRequestMarker(bool on);
    void giveGift(const std::string& name, const std::string& talk);
    engine::Routine scaleButtons(bool on);
    std::map<std::string, engine::Ref<engine::GameObject>> nameAndSprites;
    std::string shown_, mood_;
    bool buttonsTaken_ = false;
    engine::RoutineId scaling_ = 0;
};

}  // namespace tavelle

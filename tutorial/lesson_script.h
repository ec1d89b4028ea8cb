#pragma once
// One part of the first day's lesson in one scene: Duzadez reads a few
// lines in her speech panel while a shade keeps the rest of the scene from
// reacting, then the part stores the next stage and points at the way on.
//
// A part acts when the scene opens at one of its `stages`. Each step keeps
// the next button off for 1.2 s (so a hasty double tap does not skip a
// line), plays "little_click" except on the first step and sets the text
// from `family` + the step's line number. After the last line the shade
// goes, the stage `storeAtEnd` is stored (when not -1), the pulsing hints
// start and the part `then` begins, if any.
//
// Fields shared by the lesson scripts:
//   tutorial      the lesson overlay (shade, guide, speech panel)
//   duzadezText   the speech text
//   Mask          the spotlight (moves to `spot` of each step when given)
//   PanelSpeech   the speech panel
//   Duzadez       the guide's picture
//   next          the next button
//   count, limit  the step shown and the number of steps
// Data of the part:
//   stages        the stages it acts at
//   family        prefix of its text keys ("DuzadezTutor7string")
//   lines         the line number of each step
//   storeAtStart  stage stored as the part begins (-1: none)
//   storeAtEnd    stage stored after its last line (-1: none)
//   startOnEnable begins by itself when the scene opens (else a game
//                 action calls NextStep)
//   pulse         objects that pulse once the part is over
//   showAtEnd     objects shown once the part is over (a help button)
//   pulseBack     the shell's back button pulses once the part is over
//   then          the part that begins after this one
//   endTarget, endOperation   an operation called once the part is over
//   spots         per step, the object the spotlight shows (a missing or
//                 empty entry: the shade is whole); only a tap inside the
//                 light reaches the scene
//   guidePos, panelPos   per step, where the guide's picture and the speech
//                 panel go (fewer entries than steps: the rest stay)
//   waitFor       per step, the game action that ends it ("Water", "Harvest"
//                 ...; empty or missing: the next button). While a step
//                 waits, the shade and the next button go and the speech
//                 panel rises to `waitPanelY`, so the scene can be played
//   waitPanelY    the panel's height while a step waits (-1: it stays)
//   everyOpening  begins again each time its object becomes active (a panel
//                 of the shell that opens many times)
//   others        parts of the same lesson object at other stages: a step
//                 or close this part is not at its stage for goes to them
//   showButtons   entries of the shell's button list shown and pulsing once
//                 the part is over (2: the letters)
//   hideButtons   entries hidden once the part is over
//   endDelay      seconds between the part's end and its end operation
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "tutorial/lesson_moves.h"

namespace tavelle {

class LessonScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> duzadezText;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::GameObject> PanelSpeech;
    engine::Ref<engine::GameObject> Duzadez;
    engine::Ref<engine::GameObject> next;
    int count = 0;
    int limit = 0;
    std::vector<int> stages;
    std::string family;
    std::vector<int> lines;
    int storeAtStart = -1;
    int storeAtEnd = -1;
    bool startOnEnable = true;
    std::vector<engine::Ref<engine::GameObject>> pulse;
    std::vector<engine::Ref<engine::GameObject>> showAtEnd;
    bool pulseBack = false;
    engine::Ref<LessonScript> then;
    engine::Ref<engine::GameObject> endTarget;
    std::string endOperation;
    std::vector<engine::Ref<engine::GameObject>> spots;
    std::vector<glm::vec3> guidePos;
    std::vector<glm::vec3> panelPos;
    std::vector<std::string> waitFor;
    float waitPanelY = -1.f;
    bool everyOpening = false;
    std::vector<engine::Ref<LessonScript>> others;
    std::vector<int> showButtons;
    std::vector<int> hideButtons;
    float endDelay = 0.f;

    template <class T>
    static void describeLesson(engine::TypeBuilder<T>& t) {
        t.field("tutorial", &LessonScript::tutorial)
            .field("duzadezText", &LessonScript::duzadezText)
            .field("Mask", &LessonScript::Mask)
            .field("PanelSpeech", &LessonScript::PanelSpeech)
            .field("Duzadez", &LessonScript::Duzadez)
            .field("next", &LessonScript::next)
            .field("count", &LessonScript::count)
            .field("limit", &LessonScript::limit)
            .field("stages", &LessonScript::stages)
            .field("family", &LessonScript::family)
            .field("lines", &LessonScript::lines)
            .field("storeAtStart", &LessonScript::storeAtStart)
            .field("storeAtEnd", &LessonScript::storeAtEnd)
            .field("startOnEnable", &LessonScript::startOnEnable)
            .field("pulse", &LessonScript::pulse)
            .field("showAtEnd", &LessonScript::showAtEnd)
            .field("pulseBack", &LessonScript::pulseBack)
            .field("then", &LessonScript::then)
            .field("endTarget", &LessonScript::endTarget)
            .field("endOperation", &LessonScript::endOperation)
            .field("waitFor", &LessonScript::waitFor)
            .field("waitPanelY", &LessonScript::waitPanelY)
            .field("everyOpening", &LessonScript::everyOpening)
            .field("others", &LessonScript::others)
            .field("showButtons", &LessonScript::showButtons)
            .field("hideButtons", &LessonScript::hideButtons)
            .field("endDelay", &LessonScript::endDelay)
            .field("spots", &LessonScript::spots)
            .field("guidePos", &LessonScript::guidePos)
            .field("panelPos", &LessonScript::panelPos);
    }
    static void describe(engine::TypeBuilder<LessonScript>& t) { describeLesson(t); }

    // The scene opened at one of the part's stages.
    bool ActsNow() const;
    // Starts the part from its first step.
    void Begin();
    // The next button: the next step, or the end after the last one.
    void Next();
    // A game action (the garden's, the drying rack's...): begins the part
    // when it has not begun; a step that waits for `action` goes on; a step
    // read with the next button goes on for a call that names no action.
    // Any other action is ignored.
    void NextStep(const std::string& action = {});
    // The part's exit: a running part ends, and so does one that waits at
    // its stage for the player's action without having begun (the answer
    // to the lesson's letter).
    void Close();
    // The residents' conversation panel reports the end of the home
    // character's conversation: its line count at stage 1 (`Count`), the
    // evening's end at stage 15 (`TheAnd`). A part waiting at its stage for
    // it begins (and, without lines, ends at once).
    void Count(int lines);
    void TheAnd();
    bool running() const { return running_; }
    // The action the shown step waits for (empty: the next button).
    std::string waiting() const;

    void start() override;
    void update() override;
    void onEnable() override;

private:
    bool running_ = false;
    bool done_ = false;
    // The frame the part began in: the press that began it (the end of the
    // part before) must not also count as its first next.
    uint64_t begunFrame_ = 0;
    LessonMoves moves_;
    float panelY_ = 0.f;
    bool panelKnown_ = false;
    void step();
    void finish();
    void showOverlay(bool on);
    void moveFor(size_t step);
    void showWaiting(bool waits);
    LessonScript* otherAtStage() const;
    void reported(const std::string& what);
};

}  // namespace tavelle

#pragma once
// The help button of a scene with a help tour (the garden, the kitchen).
// Each press of it, or of the tour's next button, shows the tour's next
// step: the scene slides to the step's x (`xFl`), the spotlight moves onto
// what the step is about and the tour's text says what it is (`local` +
// the step's number, from 1). A press after the last step ends the tour.
//
// During the first day's lesson the help button is what Duzadez asks for:
// pressed at stage 5 it stores 6, at stage 7 it stores 8, and when the tour
// is over the lesson part `tutor6` or `tutor7` goes on. Outside the lesson
// it is an ordinary help button that shows its tour again.
//
// The tour data come in eight sets, one per screen shape (width / height,
// `tutor::TourDataSet`), chosen on the first frame and again on the first
// press of each tour:
//   xFl..       the x of the moved object (entry 0 of `colliders`) per step
//   mask..      the spotlight's centre per step, in world units from the
//               moved object (the canvas position follows the camera, so
//               the hole stays on its object on every screen)
//   maskSkale.. the spotlight's width and height per step, in world units
//   TextPos..   the text panel's centre per step, in canvas units
//
//   colliders   the scene's touchable objects: their 2D colliders are off
//               while a tour runs (nothing under the spotlight reacts)
//   tuterText   the tour's text panel (moved to TextPos)
//   Desc        its text label (a LocalizedText)
//   Mask        the spotlight's hole
//   shade       the tour's overlay (the spotlight's shade and the panel)
//   buttonNext  the tour's next button
//   clouds      moved out of view while the tour runs
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LessonScript;

class TuterButton : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> colliders;
    engine::Ref<engine::GameObject> tuterText;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::GameObject> Desc;
    engine::Ref<engine::GameObject> shade;
    std::string local;
    engine::Ref<engine::GameObject> buttonNext;
    engine::Ref<engine::GameObject> clouds;
    engine::Ref<LessonScript> tutor6;
    engine::Ref<LessonScript> tutor7;
    bool firstclick = true;
    int count = 0;
    std::vector<float> xFl03, xFl04, xFl05, xFl06, xFl07, xFl08, xFl09, xFl1;
    std::vector<glm::vec3> mask03, mask04, mask05, mask06, mask07, mask08, mask09, mask1;
    std::vector<glm::vec3> maskSkale03, maskSkale04, maskSkale05, maskSkale06, maskSkale07, maskSkale08,
        maskSkale09, maskSkale1;
    std::vector<glm::vec3> TextPos03, TextPos04, TextPos05, TextPos06, TextPos07, TextPos08, TextPos09,
        TextPos1;

    // The chosen set: its x positions (shared by the scene's help buttons),
    // and this button's spotlight and text positions.
    static inline std::vector<float> xFl;
    std::vector<glm::vec3> masks, masksSkale, TextPos;
    std::string dataSet;

    static void describe(engine::TypeBuilder<TuterButton>& t);

    void OpenTutor();
    bool touring() const { return touring_; }
    int steps() const { return static_cast<int>(xFl.size()); }

    void start() override;
    void update() override;
    void onDisable() override;
    static void ResetStatics() { xFl.clear(); }

private:
    bool touring_ = false;
    // The move to the shown step: progress 0 .. 1 over one second.
    float progress_ = 1.f;
    float fromX_ = 0.f, toX_ = 0.f;
    glm::vec3 fromSpot_{0.f}, toSpot_{0.f}, fromSize_{0.f}, toSize_{0.f};
    glm::vec2 fromText_{0.f}, toText_{0.f};
    glm::vec3 spot_{0.f}, spotSize_{0.f};
    // The hiding of the shell's buttons and the help button: 1 shown, 0 hidden.
    float shown_ = 1.f, showTarget_ = 1.f;
    glm::vec3 cloudsHome_{0.f};
    std::vector<engine::Ref<engine::Collider2D>> heldColliders_;

    void chooseDataSet();
    void beginTour();
    void showStep();
    void endTour();
    void placeSpot();
    void setShown(float k);
    void holdColliders(bool hold);
    engine::GameObject* moved() const;
};

}  // namespace tavelle

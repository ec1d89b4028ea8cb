#pragma once
// The help button of a guided scene (the garden, the kitchen). Duzadez asks
// the player to press it; at stage 5 the press stores 6 and the garden's
// lesson goes on (`tutor6`), at stage 7 it stores 8 and the kitchen's goes
// on (`tutor7`). The screen shape picks the tour's data set on the first
// frame and again on each first press of a tour (`xFl`).
//
//   tutor6, tutor7  the lesson parts that go on after the press
//   colliders       the scene's colliders, held back while a part speaks
//   firstclick      the next press is a tour's first
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LessonScript;

class TuterButton : public engine::Component {
public:
    engine::Ref<LessonScript> tutor6;
    engine::Ref<LessonScript> tutor7;
    std::vector<engine::Ref<engine::GameObject>> colliders;
    bool firstclick = true;
    int count = 0;

    static inline std::string xFl;  // the data set in use ("03" .. "1")

    static void describe(engine::TypeBuilder<TuterButton>& t) {
        t.field("tutor6", &TuterButton::tutor6)
            .field("tutor7", &TuterButton::tutor7)
            .field("colliders", &TuterButton::colliders)
            .field("firstclick", &TuterButton::firstclick);
    }

    void OpenTutor();
    void start() override;
    static void ResetStatics() { xFl.clear(); }

private:
    void chooseDataSet();
};

}  // namespace tavelle

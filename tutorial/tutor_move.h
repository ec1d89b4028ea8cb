#pragma once
// The opening story: a strip of slides that the next button moves from one
// slide to the next. The first press marks the story as running
// ("TuterCheck" 1), so a game closed during the story shows it again from
// the first slide; the press after the last slide ends it ("TuterCheck" 2,
// "TutorStart" 0) and fades to the home panorama, where the lesson begins.
// The last slide has no next button: an age button is the way on there.
//
//   count        the slide shown
//   pos          the strip's position for each slide
//   rTransform   the strip
//   gn           the next button (hidden while the strip moves)
//   obj1, obj2   shown until the story has ended / after it
//   objColiders  kept for scene data; the story gates every collider itself
//   notOff       the story object stays when it ends
//   back         the story's backdrop, faded out at the end
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class TutorMove : public engine::Component {
public:
    int count = 0;
    std::vector<glm::vec3> pos;
    engine::Ref<engine::GameObject> rTransform;
    engine::Ref<engine::GameObject> gn;
    engine::Ref<engine::GameObject> obj1;
    engine::Ref<engine::GameObject> obj2;
    std::vector<engine::Ref<engine::GameObject>> objColiders;
    bool notOff = true;
    engine::Ref<engine::GameObject> back;

    static void describe(engine::TypeBuilder<TutorMove>& t) {
        t.field("count", &TutorMove::count)
            .field("pos", &TutorMove::pos)
            .field("rTransform", &TutorMove::rTransform)
            .field("gn", &TutorMove::gn)
            .field("obj1", &TutorMove::obj1)
            .field("obj2", &TutorMove::obj2)
            .field("objColiders", &TutorMove::objColiders)
            .field("notOff", &TutorMove::notOff)
            .field("back", &TutorMove::back);
    }

    void Next();
    // The last slide's position for a screen of aspect width / height: wide
    // screens raise it, very tall ones replace it.
    static glm::vec3 AdaptLastSlide(glm::vec3 p, float aspect);

    void awake() override;
    void update() override;

private:
    bool ended_ = false;
    engine::Routine move(glm::vec3 to, double seconds, bool showNext);
    engine::Routine fadeBack();
    void end();
};

}  // namespace tavelle

#pragma once
// The lesson on the home panorama. Each time the panorama opens during the
// lesson (stages 0 .. 16) the house is dimmed, the shell's buttons hidden and
// every door closed; then the stage decides which one door is lit:
//   0 .. 4   the save is reset (language, age and the story flag kept) and
//            the lesson starts at 1: the window of the home
//   5 .. 6   the garden (its lesson beds made ready again)
//   7 .. 11  the kitchen; the kitchen part starts again at 7 with one pine
//            cone, nettle and turmeric and empty drying slots
//   12 .. 14 the shop; the shop part starts again at 12
//   15       the window of the home (the evening's conversation)
//   16       the bed (the conversation is over)
//   17       the first night; when it is over and the letter's lesson was
//            passed over (so the story step never reached 1), the lesson
//            ends here instead of leaving the player at 17 for good
//   18       the lesson is over: every pulsing hint stops
// Nothing happens before the opening story is over.
//
//   picture   the panorama's picture (tinted grey while the lesson runs)
//   doors     the doors the lesson opens, by name ("Home", "Garden", "Kitchen", "Shop")
//   lights    a highlight per door, same order; plus "Bed" as the last one
//   bed       the bed's highlight
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class SceneLoadedTutor1 : public engine::Component {
public:
    engine::Ref<engine::GameObject> picture;
    std::vector<engine::Ref<engine::GameObject>> doors;
    std::vector<engine::Ref<engine::GameObject>> lights;
    engine::Ref<engine::GameObject> bed;

    static void describe(engine::TypeBuilder<SceneLoadedTutor1>& t) {
        t.field("picture", &SceneLoadedTutor1::picture)
            .field("doors", &SceneLoadedTutor1::doors)
            .field("lights", &SceneLoadedTutor1::lights)
            .field("bed", &SceneLoadedTutor1::bed);
    }

    // The preparation for the current stage (run when the panorama opens).
    void Prepare();
    // The kitchen part's fresh start: empty drying slots, one of each raw
    // ingredient of the lesson's potion.
    static void ResetKitchenPart();
    // The garden part's beds: the lesson's herb spot empty, the spice bed
    // bought back and never ripening by itself.
    static void ResetGardenPart();

    void start() override;
    void update() override;

private:
    bool hasLetters() const;
    void light(const std::string& door);
};

}  // namespace tavelle

#pragma once
// The flight's success panel and the flight's stop flag. While `stop` is
// set (every house served, or the hearts are gone) nothing scrolls and the
// steering buttons and the throw area are hidden.
//
//   backGround    full-screen image; fades to alpha 0.7
//   resPanel      the result card; grows to scale 1.2
//   joystick      the throw area
//   perantButtons the group of the two steering buttons
//   hideWhileFlying  paths of the shell's objects (the top bar) hidden while
//                    the scene is up, so nothing covers the flight's controls
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

namespace tavelle {

class OpenSucceedFlyGamePanel : public engine::Component {
public:
    engine::Ref<engine::Image> backGround;
    engine::Ref<engine::GameObject> resPanel;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> perantButtons;
    std::vector<std::string> hideWhileFlying;

    // The flight is over.
    static inline bool stop = false;

    static void describe(engine::TypeBuilder<OpenSucceedFlyGamePanel>& t) {
        t.field("backGround", &OpenSucceedFlyGamePanel::backGround)
            .field("resPanel", &OpenSucceedFlyGamePanel::resPanel)
            .field("joystick", &OpenSucceedFlyGamePanel::joystick)
            .field("perantButtons", &OpenSucceedFlyGamePanel::perantButtons)
            .field("hideWhileFlying", &OpenSucceedFlyGamePanel::hideWhileFlying);
    }
    static void ResetStatics() { stop = false; }

    void onEnable() override { stop = false; }
    void start() override;
    void onDestroy() override;
    void update() override;

    // Shows background and card: "task_completed", then over 1 s the
    // background's alpha to 0.7 and the card's scale to 1.2. Opens once.
    void OpenPanel();
    // Back to the scene the player came from ("Last").
    void ClosePanel();
    // Hides background and card.
    void Close();
    bool opened() const { return opened_; }

private:
    engine::Routine show();
    bool opened_ = false;
    std::vector<engine::Ref<engine::GameObject>> hidden_;
};

}  // namespace tavelle

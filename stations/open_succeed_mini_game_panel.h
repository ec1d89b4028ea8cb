#pragma once
// The success panel of the station games (and of the cauldron and the pie
// game): OpenPanel credits one unit of the bound record's processed
// identifier and shows a darkened background with the result card.
//
//   backGround          full-screen image; fades to alpha 0.7
//   resPanel            the result card; grows to scale 1.2
//   IngridInMiniGames   the record whose ingredient is credited (may be unset:
//                       then nothing is counted and the panel still opens)
//   picture, badge      optional: the card shows the credited ingredient's
//                       icon and its station's badge
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "stations/ingrid_in_mini_games.h"

namespace tavelle {

class OpenSucceedMiniGamePanel : public engine::Component {
public:
    engine::Ref<engine::Image> backGround;
    engine::Ref<engine::GameObject> resPanel;
    engine::Ref<IngridInMiniGames> ingridInMiniGames;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Image> badge;

    static void describe(engine::TypeBuilder<OpenSucceedMiniGamePanel>& t) {
        t.field("backGround", &OpenSucceedMiniGamePanel::backGround)
            .field("resPanel", &OpenSucceedMiniGamePanel::resPanel)
            .field("IngridInMiniGames", &OpenSucceedMiniGamePanel::ingridInMiniGames)
            .field("picture", &OpenSucceedMiniGamePanel::picture)
            .field("badge", &OpenSucceedMiniGamePanel::badge);
    }

    // Count of nameFlower + nameGame + 1 (skipped, with a log line, when no
    // record or no committed ingredient is bound), then shows the panel:
    // "task_completed", background to alpha 0.7 and card to scale 1.2 over 1 s.
    void OpenPanel();
    // Hides background and card.
    void Close();
    // Back to the scene the player came from ("Last") through the loading screen.
    void ClosePanel();

private:
    engine::Routine show();
};

}  // namespace tavelle

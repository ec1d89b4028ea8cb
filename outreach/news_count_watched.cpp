#include "outreach/news_count_watched.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/scene/game_object.h"
#include "outreach/play_add.h"
#include "shell/label_text.h"

namespace tavelle {

TAVELLE_CLASS_RESET(NewsCountWatched, &NewsCountWatched::ResetStatics)

void NewsCountWatched::ResetStatics() { text = {}; }

void NewsCountWatched::awake() {
    text = gameObject();
    PlayAdd::ResetNewsDay();
}

void NewsCountWatched::onEnable() {
    // A screen opened again on a later day shows that day's count, not the
    // count of the day it was first opened on.
    PlayAdd::ResetNewsDay();
    UpdateCount();
}

void NewsCountWatched::UpdateCount() {
    if (!text || !Game::attached()) return;
    SetLabelText(text.get(), std::to_string(Game::prefs().getInt("DayOfWathcingNewsCount", 0)) + " / " +
                                 std::to_string(PlayAdd::kNewsPerDay));
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::NewsCountWatched, "NewsCountWatched")

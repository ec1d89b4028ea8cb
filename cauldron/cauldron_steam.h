#pragma once
// The steam column over the cauldron. While the fire's power stays strictly
// inside the steam window, the column rises and its slices fade in from the
// bottom, one after the other; once the top slice is reached the brewed
// potion's constellation shows. Leaving the window hides the constellation
// and lets the column sink slice by slice. The gauge's band takes the
// colour of where the power is: below, inside or above the window.
//
//   slices       the column's slices, bottom first
//   fire         the fire
//   points       the constellations
//   plain        shown together with the constellation
//   targetRange, maxPower   the window is targetRange +/- 50 of power x maxPower
//   ShowStars, ShowSteam    inside the window
//   transit      follows ShowStars
//   transitSteam the window state seen last frame
//   scaleLine    the gauge's band
//   numberc      the slice being faded
#include <vector>

#include "cauldron/cauldron_fire.h"
#include "cauldron/points_cauldron_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"

namespace tavelle {

class CauldronSteam : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> slices;
    engine::Ref<CauldronFire> fire;
    engine::Ref<PointsCauldronManager> points;
    engine::Ref<engine::GameObject> plain;
    float startSteam = 300.f;
    float targetRange = 700.f;
    float maxPower = 1000.f;
    bool ShowStars = false;
    bool ShowSteam = false;
    bool transit = true;
    bool transitSteam = false;
    engine::Ref<engine::SpriteRenderer> scaleLine;
    int numberc = 0;

    static void describe(engine::TypeBuilder<CauldronSteam>& t) {
        t.field("slices", &CauldronSteam::slices)
            .field("fire", &CauldronSteam::fire)
            .field("points", &CauldronSteam::points)
            .field("plain", &CauldronSteam::plain)
            .field("startSteam", &CauldronSteam::startSteam)
            .field("targetRange", &CauldronSteam::targetRange)
            .field("maxPower", &CauldronSteam::maxPower)
            .field("scaleLine", &CauldronSteam::scaleLine)
            .field("numberc", &CauldronSteam::numberc);
    }

    void update() override;

    // Inside the steam window for a power of `power`.
    bool InWindow(float power) const;
    // The band colour the gauge moves toward at `power` (alpha 1).
    glm::vec4 BandColor(float power) const;

    void PlayUp(float y);
    void PlayStream(int c, float alpha);
    void PlayStreamDown(int c, float alpha);
    // Ends every running movement and fade of the column.
    void StopAll();

private:
    void stepUp(float dt);
    void stepFade(float dt);
    bool upRunning_ = false;
    float upY_ = 0.f, upT_ = 0.f;
    enum class Fade { None, In, Out } fade_ = Fade::None;
    int fadeSlice_ = 0;
    float fadeAlpha_ = 0.f, fadeT_ = 0.f;
};

}  // namespace tavelle

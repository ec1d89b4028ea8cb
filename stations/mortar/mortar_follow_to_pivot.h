#pragma once
// The pestle in the hand: while it is held it leans toward a pivot above
// the bowl, so its head points into the bowl and its handle toward the
// pivot. A lean routine turns it once a second with an ease, and each
// physics step turns it a little further (frame time x 0.5). Its body's
// centre of mass sits on `centerOfMass`.
//
//   centerOfMass  a child whose local position, times the pestle's scale,
//                 is the body's centre of mass
//   point         the pivot leaned toward (pointLeft at start)
//   pointLeft     the pivot
//   physics       the pestle is held
//   ingridient    optional: before a commit the pestle stays put and says why
// Class-wide: inHand (held now), canPlay (released since the last knock).
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "stations/ingrid_in_mini_games.h"

namespace tavelle {

class MortarFollowToPivot : public engine::Component {
public:
    engine::Ref<engine::GameObject> centerOfMass;
    engine::Ref<engine::GameObject> point;
    engine::Ref<engine::GameObject> pointLeft;
    bool physics = false;
    engine::Ref<IngridInMiniGames> ingridient;

    static inline bool inHand = false;
    static inline bool canPlay = false;

    static void describe(engine::TypeBuilder<MortarFollowToPivot>& t);

    // The z angle (degrees) that points the pestle's handle at `point`.
    float TargetAngle() const;
    // True when the pestle may be taken now (an ingredient is committed).
    bool CanTake() const;

    void start() override;
    void fixedUpdate() override;
    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
    void onDisable() override;

    static void ResetStatics();

private:
    engine::Routine lean();
    engine::RoutineId lean_ = 0;
    bool held_ = false;
};

// Blends angle `from` toward `to` (degrees) by `k` the short way round.
float BlendAngle(float from, float to, float k);

}  // namespace tavelle

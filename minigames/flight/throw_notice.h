#pragma once
// The short sign over the flight that says why a throw did nothing: no house
// in sight yet, or the house in reach already has its pie. It shows the
// reason's line (a child named after it), plays the refusal sound and hides
// itself after `seconds`; a new refusal restarts it.
//
//   seconds   how long the sign stays
#include <string>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class ThrowNotice : public engine::Component {
public:
    static constexpr const char* kNoHouse = "NoHouse";
    static constexpr const char* kServed = "Served";

    float seconds = 1.6f;

    static void describe(engine::TypeBuilder<ThrowNotice>& t) { t.field("seconds", &ThrowNotice::seconds); }

    // Shows the line named `reason` (kNoHouse, kServed) and hides the others.
    void Show(const std::string& reason);
    const std::string& reason() const { return reason_; }

    void onDisable() override;

private:
    engine::Routine hideLater();
    engine::RoutineId hide_ = 0;
    std::string reason_;
};

}  // namespace tavelle

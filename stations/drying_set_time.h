#pragma once
// Writes the drying slot keys: "Pluse1".."Pluse5" hold the raw identifier
// of the herb in the slot ("Null" when empty), "PluseNCondition" 0 while
// it is fresh and 1 once dried. Stateless.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class DryingSetTime : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DryingSetTime>&) {}

    // The slot `nameParam` holds `nameFlower`, fresh.
    static void SetNameAndTime(const std::string& nameParam, const std::string& nameFlower);
    static void SetTime(const std::string& nameParam, int cond);
};

}  // namespace tavelle

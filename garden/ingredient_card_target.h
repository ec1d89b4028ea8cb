#pragma once
// What an inventory card tap feeds: a selector head of a station or the
// cauldron's head. Both show the tapped ingredient through SetInformation.
#include <string>

#include "engine/scene/component.h"

namespace tavelle {

class IngredientCardTarget : public engine::Component {
public:
    // `favicon`: the tapped card's icon sprite; `name`: its identifier.
    virtual void SetInformation(const std::string& favicon, const std::string& name) = 0;
};

}  // namespace tavelle

#pragma once
// Sets the text of whatever text component an object carries (interface
// label or world text): the first registered component with a "text" field.
#include <string>

namespace engine {
class GameObject;
}

namespace tavelle {

// False (and logged) when the object has no text component.
bool SetLabelText(engine::GameObject* object, const std::string& text);

}  // namespace tavelle

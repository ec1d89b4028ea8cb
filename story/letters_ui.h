#pragma once
// Small helpers the letters panel, the big letter card and the potions book
// share to fill their interface objects from code: a picture, a tint, a
// label in the current language's font, and a text looked up by key that
// says which key and where when the language table lacks it.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace tavelle {

// Sets the picture of the Image on `o` (no Image: logged with `where`).
void SetPicture(engine::GameObject* o, const std::string& sprite, const std::string& where);
// Tints the Image on `o`.
void SetTint(engine::GameObject* o, const glm::vec4& color);
// Sets the text of the label on `o` and gives it the current language's font.
void SetLabel(engine::GameObject* o, const std::string& text);
// The text of `key` in the current language; a missing key is logged with
// `where` and the key itself is returned.
std::string TextOf(const std::string& key, const std::string& where);
// The text of `key` when the language table has it, else "".
std::string TextIfAny(const std::string& key);
// A decimal integer, or `fallback` (the whole text must be the number).
int ParseInt(const std::string& s, int fallback = 0);
// Gives every collider and button back after a panel that blocked them.
void GiveButtonsBack();
// Splits at every `sep`.
std::vector<std::string> Split(const std::string& s, char sep);

}  // namespace tavelle

#pragma once
// The big letter card. For now the pieces of it that the order cycle and
// its tests rely on: the price fixed once per letter slot, the letter's
// description, and count access; filling the card, the hints and sending
// come with the letters panel.
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class BigLetter : public engine::Component {
public:
    // The price of letter slot `lettersId`: fixed the first time (a random
    // integer within 15 of `price`), the same ever after until the slot is
    // reset; 0 for a slot outside 0 to 3.
    static int SetPrice(int price, int lettersId);
    // The description key of a letter: an "R" description is drawn once
    // from the potion's four random descriptions and kept with the slot.
    static std::string PotionDescriptionConnector(const std::string& namePotion,
                                                  const std::string& potionDescription, int lettersId);
    static int GetCount(const std::string& name);
    // Adds i, taken as a 16-bit signed amount.
    static void AddOrTakeCount(const std::string& paramName, int i);
};

}  // namespace tavelle

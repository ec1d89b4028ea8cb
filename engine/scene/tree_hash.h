#pragma once
// A fingerprint of the whole object tree, for checks that two runs of the
// same input end in the same state: in tree order, each object's name, tag,
// active flag, child count and local position, rotation and scale, and each
// live component's type, enabled flag and fields as the registry writes them.
// Numbers are rounded to 1/10000 first, so the hash names the state, not the
// last bit of a float.
#include <cstdint>
#include <string>

namespace engine {

class World;

uint64_t hashObjectTree(const World& world);
// The hash as 16 lowercase hex digits.
std::string hashObjectTreeHex(const World& world);

}  // namespace engine

/*
 * Turns a slot number into the matching numbered member of the profile, through one switch shared
 * by the accessors. They return references, so assigning to letter(2) changes letter2 in the
 * profile itself, and nothing is stored until the profile is saved.
 */
#include "story/player_profile.h"

namespace SaveDate {
namespace {
template <class T>
T& pick(int n, T& a, T& b, T& c, T& d) {
    switch (n) {
        case 1:
            return b;
        case 2:
            return c;
        case 3:
            return d;
        // Takes 0 and also any number outside 1 to 3: letter(4) gives letter0, so a wrong slot
        // number reads or overwrites the first slot without an error.
        default:
            return a;
    }
}
}  // namespace

std::string& PlayerProfile::letter(int n) { return pick(n, letter0, letter1, letter2, letter3); }
int32_t& PlayerProfile::letterPrice(int n) {
    return pick(n, letterPrice0, letterPrice1, letterPrice2, letterPrice3);
}
bool& PlayerProfile::letterBool(int n) { return pick(n, letterBool0, letterBool1, letterBool2, letterBool3); }
std::string& PlayerProfile::optionalLetter(int n) {
    return pick(n, optionalLetter0, optionalLetter1, optionalLetter2, optionalLetter3);
}
bool& PlayerProfile::optionalletterBool(int n) {
    return pick(n, optionalletterBool0, optionalletterBool1, optionalletterBool2, optionalletterBool3);
}
int32_t& PlayerProfile::characterInShopPrice(int n) {
    return pick(n, CharacterInShopPrice0, CharacterInShopPrice1, CharacterInShopPrice2,
                CharacterInShopPrice3);
}
bool& PlayerProfile::characterInShopWassLisenedBool(int n) {
    return pick(n, CharacterInShopWassLisenedBool0, CharacterInShopWassLisenedBool1,
                CharacterInShopWassLisenedBool2, CharacterInShopWassLisenedBool3);
}
bool& PlayerProfile::characterInShopBool(int n) {
    return pick(n, CharacterInShopBool0, CharacterInShopBool1, CharacterInShopBool2, CharacterInShopBool3);
}

}  // namespace SaveDate

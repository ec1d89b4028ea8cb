/*
 * Keeps the state of up to four letters and four shop visitors as flat, separately named members,
 * with accessors that reach most of them by slot number. LoadStory loads the whole struct into its
 * static profile and saves it from there, so a change made through an accessor lasts only once
 * SaveProfile has run.
 */
#pragma once
// The story profile: progress inside the current story step, stored as JSON
// text under "PlayerProfile". Field order and constructor values matter:
// the record is written in this order and absent members keep these values.
#include <cstdint>
#include <string>

#include "core/record_store.h"

namespace SaveDate {

struct PlayerProfile {
    int32_t key = 0;
    int32_t countCircle = 0;
    // A moment in engine ticks, not a length: the end of the story pause. LoadStory::LoadProfile
    // pulls it back when it lies further ahead than the pause can last.
    int64_t timerInterval = 0;
    // The default is the four-letter text "Null", not an empty string, so empty() is false for an
    // untouched slot.
    std::string letter0 = "Null", letter1 = "Null", letter2 = "Null", letter3 = "Null";
    int32_t letterPrice0 = 0, letterPrice1 = 0, letterPrice2 = 0, letterPrice3 = 0;
    bool letterBool0 = false, letterBool1 = false, letterBool2 = false, letterBool3 = false;
    std::string optionalLetter0 = "Null", optionalLetter1 = "Null", optionalLetter2 = "Null",
                optionalLetter3 = "Null";
    bool optionalletterBool0 = false, optionalletterBool1 = false, optionalletterBool2 = false,
         optionalletterBool3 = false;
    // These four have no slot accessor; code has to name the member it wants.
    std::string nameCharacterInShop0 = "Null", nameCharacterInShop1 = "Null", nameCharacterInShop2 = "Null",
                nameCharacterInShop3 = "Null";
    int32_t CharacterInShopPrice0 = 0, CharacterInShopPrice1 = 0, CharacterInShopPrice2 = 0,
            CharacterInShopPrice3 = 0;
    bool CharacterInShopWassLisenedBool0 = false, CharacterInShopWassLisenedBool1 = false,
         CharacterInShopWassLisenedBool2 = false, CharacterInShopWassLisenedBool3 = false;
    bool CharacterInShopBool0 = false, CharacterInShopBool1 = false, CharacterInShopBool2 = false,
         CharacterInShopBool3 = false;

    // Slot accessors (slot n holds letter or visitor n + 1 of the step).
    std::string& letter(int n);
    int32_t& letterPrice(int n);
    bool& letterBool(int n);
    std::string& optionalLetter(int n);
    bool& optionalletterBool(int n);
    int32_t& characterInShopPrice(int n);
    bool& characterInShopWassLisenedBool(int n);
    bool& characterInShopBool(int n);
};

// Each member is passed by name, so one added to the struct has to be added here too, at the same
// place as in the declarations.
TAVELLE_RECORD(PlayerProfile, key, countCircle, timerInterval, letter0, letter1, letter2, letter3,
               letterPrice0, letterPrice1, letterPrice2, letterPrice3, letterBool0, letterBool1, letterBool2,
               letterBool3, optionalLetter0, optionalLetter1, optionalLetter2, optionalLetter3,
               optionalletterBool0, optionalletterBool1, optionalletterBool2, optionalletterBool3,
               nameCharacterInShop0, nameCharacterInShop1, nameCharacterInShop2, nameCharacterInShop3,
               CharacterInShopPrice0, CharacterInShopPrice1, CharacterInShopPrice2, CharacterInShopPrice3,
               CharacterInShopWassLisenedBool0, CharacterInShopWassLisenedBool1,
               CharacterInShopWassLisenedBool2, CharacterInShopWassLisenedBool3, CharacterInShopBool0,
               CharacterInShopBool1, CharacterInShopBool2, CharacterInShopBool3)

}  // namespace SaveDate

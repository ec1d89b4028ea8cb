#pragma once
// The residents' gift rules as plain tables, so the panel and the tests
// share them:
// - the give button of a request: what the request needs (one potion, or
//   coins for the Tubers' special gift), which gift it brings and what it
//   marks;
// - the final gift checked at the end of every conversation and request.
// The gifts themselves are given by GiftLogic (the visitors' gift table).
#include <optional>
#include <string>

namespace tavelle {

struct ResidentRequest {
    std::string key;           // resident + the conversation counter ("Buk4")
    std::string resident;      // whose pending request it answers ("Buk")
    std::string potion;        // the potion taken from stock; "" for none
    int coins = 0;             // the coins paid instead (the Tubers' special gift)
    std::string giftTalk;      // the number of the gift key given ("3" for "Buk3")
    bool lastRequest = false;  // sets resident + "LastSpeechComplete"
    bool reload = false;       // the house's displays change
};

struct FinalGift {
    std::string giftTalk;  // the number of the gift key ("4" for "Ghost4")
    bool reloadAfter = false;
    bool unlockBoyVariant = false;  // "id2special" := 1 before the gift
};

// The row of the give button for `key`, or nothing for any other key.
std::optional<ResidentRequest> RequestFor(const std::string& key);
// The final gift of `name` at the end of conversation `countSpeech`, or
// nothing when its condition does not hold now (reads the store).
std::optional<FinalGift> FinalGiftFor(const std::string& name, int countSpeech);

}  // namespace tavelle

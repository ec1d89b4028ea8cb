#pragma once
// A resident of the house, drawn at its furnishing category's place when it
// is the category's placed item (its object is named with the category's
// number N and carries that category's item display). A resident with
// something to say shows a speech bubble; the room's tap regions
// (OpenSpeech) open its conversation.
//
// The resident rests after each conversation until the stamp under
// `nameCharacter` + "SpeechLimetTimer"; "0" means it was just bought and may
// talk, no stamp at all means it was never bought and never talks. A stamp
// further ahead than the longest rest counts as the longest rest from now.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class LoadInfoItem;
class SpeechPanelHomeCh;

class Tubers : public engine::Component {
public:
    std::string nameCharacter;                          // the resident's name
    int id = 63;                                        // the item that stands for the resident
    int limit = 0;                                      // its number of conversations
    std::vector<glm::vec3> vector;                      // positions by variant ("id" + N + "special")
    std::vector<engine::Ref<engine::GameObject>> next;  // the figure of each variant
    engine::Ref<SpeechPanelHomeCh> speechPanelHomeCh;
    engine::Ref<engine::GameObject> speech;  // the speech bubble

    static void describe(engine::TypeBuilder<Tubers>& t);

    void Reload();
    // Opens the conversation when the resident may talk now; false (and the
    // reason said) when it may not.
    bool OpenSpeechPanel();
    int GetSpeechCount() const;

    // Placed, not resting, conversations left.
    bool CanTalk() const;
    bool Placed() const;
    bool Resting() const;

    void onEnable() override;

private:
    void place();
    engine::Routine placeWhenReady();
    void refuse(const char* reason);
    engine::Ref<LoadInfoItem> infoItems;
};

}  // namespace tavelle

#pragma once
// The shop's visitor area: on its first frame it places the visitors of the
// current story step who have not been served yet, each at the standing
// place of its name, with its picture.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "story/shop/charactet.h"

namespace tavelle {

class CharactorManager : public engine::Component {
public:
    // Parallel lists: a picture and a standing place (the figure's local
    // position inside its slot) per visitor name.
    std::vector<std::string> characterSprites;
    std::vector<std::string> charactersNames;
    std::vector<glm::vec3> charactersPosition;
    // Indexed by a slot's id (slot + 1): the height a figure rises to while speaking.
    std::vector<glm::vec3> charactersPositionUp;
    std::vector<engine::Ref<Charactet>> characters;  // the four places, slot order

    std::map<std::string, std::string> nameToCharacters;
    std::map<std::string, glm::vec3> nameToCharactersV;

    static void describe(engine::TypeBuilder<CharactorManager>& t) {
        t.field("characterSprites", &CharactorManager::characterSprites)
            .field("charactersNames", &CharactorManager::charactersNames)
            .field("charactersPosition", &CharactorManager::charactersPosition)
            .field("charactersPositionUp", &CharactorManager::charactersPositionUp)
            .field("characters", &CharactorManager::characters);
    }

    void awake() override;
    void start() override { UpdateIformation(); }
    void UpdateIformation();
};

}  // namespace tavelle

#pragma once
// One box of the delivery selector: a packed box with its seal and the face
// of the customer it goes to when ready, an empty frame otherwise.
//
//   id                  the box's number (kept for the scene, not read)
//   box, seal           shown when ready
//   frame               shown when empty
//   faviconOfCharacter  the customer's face
//   names, favicons     parallel lists: customer name, face picture
#include <map>
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace tavelle {

class DeliveryBox : public engine::Component {
public:
    int id = 0;
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::GameObject> seal;
    engine::Ref<engine::GameObject> frame;
    engine::Ref<engine::Image> faviconOfCharacter;
    std::vector<std::string> names;
    std::vector<std::string> favicons;

    static void describe(engine::TypeBuilder<DeliveryBox>& t) {
        t.field("id", &DeliveryBox::id)
            .field("box", &DeliveryBox::box)
            .field("seal", &DeliveryBox::seal)
            .field("frame", &DeliveryBox::frame)
            .field("faviconOfCharacter", &DeliveryBox::faviconOfCharacter)
            .field("names", &DeliveryBox::names)
            .field("favicons", &DeliveryBox::favicons);
    }

    // Ready or empty, with the face of `characterName`. A name without a face
    // is a content fault: logged, and the box shows no face.
    void SetReady(bool b, const std::string& characterName);
    void SetReady(bool b);
    bool GetReady() const { return ready; }
    void SetVisual();
    // Builds the name -> face map from the two lists.
    void Asign();

    bool ready = false;

private:
    std::map<std::string, std::string> characters_;
    bool assigned_ = false;
};

}  // namespace tavelle

#pragma once
// Sends the houses of the day's pie orders under the flight, one at a time.
// On its first frame it reads "PieLetter0".."PieLetter3" and takes the
// house of each order whose pie the stock still covers (counting the pies
// promised to earlier houses of this flight). The same house comes back
// until it has its pie; once every house is served the success panel opens.
//
//   bilds          the house templates, one per customer, named after them
//   houses         where the copies go (the spawner's parent when unset)
//   _y             its height is the houses' ground line
//   _succeedPunel  the success panel; _deliveryBoxes the box icons
//   firstDelay     seconds before the first house, so it comes once the
//                  scene's opening transition has cleared
#include <map>
#include <string>
#include <vector>

#include "engine/scene/registry.h"

namespace tavelle {

class OpenSucceedFlyGamePanel;
class DeliveryBoxes;
class Package;

class BildSpawner : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> bilds;
    engine::Ref<engine::GameObject> houses;
    engine::Ref<engine::GameObject> _y;
    engine::Ref<OpenSucceedFlyGamePanel> _succeedPunel;
    engine::Ref<DeliveryBoxes> _deliveryBoxes;
    float firstDelay = 0.f;

    // The delivery map: customer -> house template, empty once served.
    std::map<std::string, engine::Ref<engine::GameObject>> _bilds;
    std::vector<std::string> bildsNames;
    // Pie stock key -> pies promised to houses of this flight.
    std::map<std::string, int> _names;

    static inline std::vector<std::string> namesDunedBuilds;
    static inline int count = 0;
    static inline int resCount = 0;
    static inline int mainCounter = 0;
    static inline int checkCount = 0;

    static void describe(engine::TypeBuilder<BildSpawner>& t);
    static void ResetStatics();

    void start() override;
    // Reads the orders and builds the delivery map (the first frame's work).
    void SetUp();
    // Brings the next house that still waits for its pie.
    void SpawnBild();
    void Check(Package& package);
    // Marks the customer's house served.
    void SetNull(const std::string& name);
    // True when `name` has no house waiting in this flight.
    bool Served(const std::string& name) const;
    // The house copy in the scene now, if any.
    engine::GameObject* current() const { return current_.get(); }

private:
    void succeed();
    engine::Ref<engine::GameObject> current_;
};

}  // namespace tavelle

#pragma once
// The replay offer of the delivery flight: pay a crystal, or watch a video,
// to fly again. After a video it waits for the reward each frame and loads
// the flight once it is paid; leaving the panel ends the wait.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class WatchAddToNextPlay : public engine::Component {
public:
    std::string scene = "Delivery";  // the scene loaded again

    static void describe(engine::TypeBuilder<WatchAddToNextPlay>& t) {
        t.field("scene", &WatchAddToNextPlay::scene);
    }

    void Cristal();
    void Add();
    void Watch() { Add(); }
    bool Waiting() const { return waiting_; }

    void update() override;
    void onDisable() override { waiting_ = false; }

private:
    void replay();
    bool waiting_ = false;
};

}  // namespace tavelle

#pragma once
// The iris transition over every scene change: the white cover fades in
// while the iris closes, the next scene loads behind it, then the iris opens
// again. A new transition cancels one in progress and starts over.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

namespace tavelle {

class SceneSwitcher;

class LoadSceneUI : public engine::Component {
public:
    engine::Ref<engine::Image> Circle;  // full-screen white cover
    engine::Ref<engine::Image> Main;    // the iris; its uniform scale opens (40) and closes (0.02) it
    engine::Ref<SceneSwitcher> sceneSwitcher;

    static void describe(engine::TypeBuilder<LoadSceneUI>& t);

    void SetOn(const std::string& nameScene);
    void SetOff();
    // True while any half of a transition runs.
    bool Running() const { return running_; }

private:
    engine::Routine closeAndLoad(std::string name);
    engine::Routine open();
    void setMainScale(float s);
    float mainScale() const;
    bool running_ = false;
};

}  // namespace tavelle

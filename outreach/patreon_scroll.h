#pragma once
// The supporters' list. A loader instance takes the list of the current
// language from the remote configuration ("vkPatrons" for Russian,
// "Patrons" otherwise) and keeps it in the store under the same key; a
// failed fetch keeps the stored list. A display instance shows the stored
// names 30 at a time and scrolls by one name every 2 s until the window
// reaches the end of the list. The scene's registry shares the loader
// (`PoolObjects::patreonScroll`); a language switch calls its `Order`, so
// the list of the new language is fetched and stored, and the displays on
// screen start again from its first name.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {
class World;
}

namespace tavelle {

class PatreonScroll : public engine::Component {
public:
    bool itsLoader = false;
    engine::Ref<engine::GameObject> str1;  // the names
    engine::Ref<engine::GameObject> str2;  // not used
    std::string res;
    int count = 0;
    std::vector<std::string> rs;

    static constexpr int kWindow = 30;
    static constexpr double kStep = 2.0;

    static void describe(engine::TypeBuilder<PatreonScroll>& t) {
        t.field("itsLoader", &PatreonScroll::itsLoader)
            .field("str1", &PatreonScroll::str1)
            .field("str2", &PatreonScroll::str2);
    }

    void start() override;
    void onEnable() override;
    void onDisable() override;

    void Repit();
    // After a language switch: a loader fetches and stores the list of the
    // language now current, and every display on screen re-reads its list.
    void Order();
    // Every display on screen starts again from the first stored name.
    static void RestartDisplays(engine::World& world);
    // The store key of the current language's list.
    static std::string Key();
    static std::vector<std::string> Split(const std::string& list);

private:
    void store();
    void fetch();
    void restart();
};

}  // namespace tavelle

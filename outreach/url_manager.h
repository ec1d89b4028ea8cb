#pragma once
// A named address kept in the store under "adress" + name, so it can be
// changed without a new version of the game; `defoltURL` is used until then.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class URLManager : public engine::Component {
public:
    std::string nameRequest;  // empty: the object's own name
    std::string defoltURL;
    std::string adress;  // the address UpdateAdress stores

    static void describe(engine::TypeBuilder<URLManager>& t) {
        t.field("nameRequest", &URLManager::nameRequest)
            .field("defoltURL", &URLManager::defoltURL)
            .field("adress", &URLManager::adress);
    }
    void start() override;

    std::string StoredAdress() const;
    void UpdateAdress();
    void OpenSocialURL();
    void OpenMailURL();
    void Order() {}
};

}  // namespace tavelle

#pragma once
// A leaf shaken from a tree. When it appears, by chance `coef` it takes a
// random look from `sprites` (all but the last) and is blown away (a
// dynamic body pushed sideways and up); every leaf starts to fade after
// `lifeTime` and up to half a second more, is gone after 8 s of fading and
// is then destroyed.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class SheetSprite : public engine::Component {
public:
    std::vector<std::string> sprites;
    float coef = 0.05f;
    float lifeTime = 1.f;

    static void describe(engine::TypeBuilder<SheetSprite>& t) {
        t.field("sprites", &SheetSprite::sprites)
            .field("coef", &SheetSprite::coef)
            .field("lifeTime", &SheetSprite::lifeTime);
    }

    void Disapear();
    void start() override;

private:
    engine::Routine fade();
};

}  // namespace tavelle

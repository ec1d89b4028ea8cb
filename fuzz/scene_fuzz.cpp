// Scene and template files: any bytes are built, as a scene and as the
// template "Fuzz" (which the input may include), without a crash; problems
// are only logged.
#include "engine/core/json.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzzing::Engine();
    std::optional<engine::Json> doc = engine::parseJson(fuzzing::Text(data, size), "Fuzz.json");
    if (!doc) return 0;
    engine::SceneBuilder builder(e.world(), [&](std::string_view name) -> std::optional<engine::Json> {
        return name == "Fuzz" ? doc : std::nullopt;
    });
    (void)builder.buildScene(*doc, "Fuzz.json", false);
    int errors = 0;
    (void)builder.instantiateTemplate("Fuzz", nullptr, &errors, false);
    e.world().clear();
    return 0;
}

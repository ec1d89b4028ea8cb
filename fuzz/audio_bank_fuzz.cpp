// The audio bank's descriptions: any bytes parse as an effects file and as a
// music theme, keeping what is valid and logging the rest.
#include "engine/audio/synth_desc.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Engine();
    const std::string_view text = fuzzing::Text(data, size);
    std::vector<std::string> errors;
    (void)engine::parseEffectFile(text, "Audio/effects/fuzz.json", &errors);
    (void)engine::parseMusicFile(text, "fuzz", "Audio/music/fuzz.json", &errors);
    return 0;
}

// The sprite manifest: any bytes add what entries are valid, logging the rest.
#include "engine/art/sprite_manifest.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Engine();
    engine::SpriteManifest manifest;
    manifest.addManifestJson(fuzzing::Text(data, size), "Art/sprites.json");
    return 0;
}

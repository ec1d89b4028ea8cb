// The orders file: any bytes load as story steps or are refused, logged.
#include "fuzz/fuzz_engine.h"
#include "story/load_story.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Engine();
    tavelle::LoadStory::ResetStatics();
    (void)tavelle::LoadStory::LoadFromText(fuzzing::Text(data, size), "PotionsOrders/Orders.json");
    return 0;
}

// Store values: whatever text a damaged or edited store holds under the
// game's keys, the readers take it without a crash or an overflow: tick
// stamps (the sleep, the garden, the day), ownership lists, the story
// profile record, counts that the game adds to. The input is split at its
// first byte 0x1f into the stored text and a count; the clock is moved by
// the input too.
#include <cstring>

#include "core/bounded_wait.h"
#include "core/game_manager.h"
#include "core/record_store.h"
#include "core/saturating.h"
#include "core/store_conventions.h"
#include "fuzz/fuzz_engine.h"
#include "garden/garden_beds.h"
#include "garden/load_inventar.h"
#include "story/load_story.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzzing::Engine();
    std::string_view input = fuzzing::Text(data, size);
    int64_t shift = 0;
    if (input.size() >= 8) {
        std::memcpy(&shift, input.data(), 8);
        input.remove_prefix(8);
    }
    const size_t cut = input.find('\x1f');
    const std::string text(input.substr(0, cut));
    int32_t count = 0;
    if (cut != std::string_view::npos) {
        const std::string_view rest = input.substr(cut + 1);
        std::memcpy(&count, rest.data(), std::min(rest.size(), sizeof count));
    }

    auto& prefs = e.prefs();
    auto* clock = e.simulatedClock();
    const engine::Ticks start = *engine::parseIsoLocal("2026-12-23T08:00:00");
    clock->set(tavelle::BoundedWait::AddTicks(start, shift));

    for (const char* key : {"DreamCTimer", "DateTimeTomorow", "herbs11Erth10TimerWater", "Mashrooms1Time",
                            "spicesErth1Time", "ids5", "PlayerProfile"})
        prefs.setString(key, text);
    (void)tavelle::GameManager::SleepRuns();
    tavelle::GameManager::SumVizitor();
    (void)tavelle::garden::SecondsUntil(tavelle::garden::ReadStamp("herbs11Erth10TimerWater"));
    (void)tavelle::garden::FormatCountdown(
        tavelle::garden::SecondsUntil(tavelle::garden::ReadStamp("Mashrooms1Time")));
    (void)tavelle::garden::ReadStamp("spicesErth1Time");
    (void)tavelle::TickStamp::read("DreamCTimer");
    (void)tavelle::OwnershipList::read("ids5");
    tavelle::OwnershipList::setElement("ids5", count & 63, count);
    (void)tavelle::LoadStory::LoadProfile();

    prefs.setInt("CountDay", count);
    tavelle::GameManager::SumVizitor();
    prefs.setInt("dill", count);
    tavelle::LoadInventar::AddOrTakeCount("dill", static_cast<int16_t>(count));
    (void)tavelle::AddSaturated(count, int64_t{count} * 3);
    prefs.deleteAll();
    return 0;
}

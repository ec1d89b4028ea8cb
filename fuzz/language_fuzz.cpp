// Language files: any bytes are read into a table or refused with a message.
#include "fuzz/fuzz_engine.h"
#include "shell/localization/localization_date.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Engine();
    const std::string_view text = fuzzing::Text(data, size);
    tavelle::LocalizedTable table;
    (void)tavelle::ReadLanguageFile(text, "Localization/en_US/fuzz.json", table);
    std::string error;
    (void)tavelle::ParseLocalizationDate(text, "Localization/en_US/fuzz.json", &error);
    return 0;
}

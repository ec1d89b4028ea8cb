#pragma once
// Opens an address in the system browser (or mail program).
//
// Only http://, https:// and mailto: addresses with no spaces or control
// characters are opened; anything else is refused and logged. A headless
// engine opens nothing: it logs "open-url <address>". Every address opened
// (or, headless, that would have been) is recorded in order, so scripts
// ("expect-open-url ADDRESS") and tests can check it.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

enum class UrlResult { Opened, Logged, Refused, Failed };

bool isAllowedUrl(std::string_view address);
UrlResult openUrl(std::string_view address, bool headless);
UrlResult openUrl(const Engine& engine, std::string_view address);

const std::vector<std::string>& openedUrls();
void clearOpenedUrls();

}  // namespace engine

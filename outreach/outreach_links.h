#pragma once
// Opening addresses outside the game and the language the link screens
// follow. Only http, https and mailto addresses open (the engine refuses
// the rest and logs them); a headless run only records them.
#include <string>

namespace tavelle {

namespace OutreachLinks {
// The current interface language ("LangName").
std::string Language();
// Opens `address`; false (logged) when it was refused or could not open.
bool Open(const std::string& address);
}  // namespace OutreachLinks

}  // namespace tavelle

/*
 * Puts a message on the banner and schedules its own removal, with the delay worked out from the
 * text's length. Show translates a key and passes it to ShowText; Hide serves both the timer and
 * direct calls.
 */
#include "shell/alert_tablo.h"

#include <algorithm>

#include "engine/scene/operations.h"
#include "shell/label_text.h"

namespace tavelle {

double AlertTablo::DisplaySeconds(std::string_view message) {
    // UTF-8 continuation bytes (10xxxxxx) do not start a character.
    const auto chars = std::count_if(message.begin(), message.end(),
                                     [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    constexpr double kNoticeSeconds = 1.0;
    constexpr double kCharsPerSecond = 15.0;
    // 15 characters give 2 s, raised to 2.5; 30 give 3 s; 150 give 11 s, cut to 8.
    return std::clamp(kNoticeSeconds + static_cast<double>(chars) / kCharsPerSecond, kMinSeconds,
                      kMaxSeconds);
}

void AlertTablo::Show(const std::string& key) { ShowText(lookup ? lookup(key) : key); }

void AlertTablo::ShowText(const std::string& message) {
    current_ = message;
    if (text) SetLabelText(text.get(), message);
    if (panel) panel->setActive(true);
    // Drops the timer of a message still showing, which would otherwise take the new one down
    // early.
    cancelInvoke("Hide");
    invoke("Hide", DisplaySeconds(message), [this] { Hide(); });
}

void AlertTablo::Hide() {
    // A direct call leaves no timer behind that could hide a later message.
    cancelInvoke("Hide");
    if (panel) panel->setActive(false);
    if (text) SetLabelText(text.get(), "");
    current_.clear();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::AlertTablo, "AlertTablo")
ENGINE_OPERATION(tavelle::AlertTablo, "Show", &tavelle::AlertTablo::Show)
ENGINE_OPERATION(tavelle::AlertTablo, "Hide", &tavelle::AlertTablo::Hide)

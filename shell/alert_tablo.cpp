#include "shell/alert_tablo.h"

#include "engine/scene/operations.h"
#include "shell/label_text.h"

namespace tavelle {

void AlertTablo::Show(const std::string& key) { ShowText(lookup ? lookup(key) : key); }

void AlertTablo::ShowText(const std::string& message) {
    current_ = message;
    if (text) SetLabelText(text.get(), message);
    if (panel) panel->setActive(true);
    cancelInvoke("Hide");
    invoke("Hide", 2.5, [this] {
        if (panel) panel->setActive(false);
        if (text) SetLabelText(text.get(), "");
        current_.clear();
    });
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::AlertTablo, "AlertTablo")
ENGINE_OPERATION(tavelle::AlertTablo, "Show", &tavelle::AlertTablo::Show)

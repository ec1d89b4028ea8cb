/*
 * Opens the configured address on request, unless the link is marked social and the stored
 * language, read anew at each call, is "ua_UA".
 */
#include "outreach/open_url.h"

#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "outreach/outreach_links.h"

namespace tavelle {

void OpenURL::OpenUrl() {
    if (social && OutreachLinks::Language() == "ua_UA") {
        engine::log("OpenURL: social pages stay closed in this language");
        return;
    }
    (void)OutreachLinks::Open(url);  // a refusal is logged there
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::OpenURL, "OpenURL")
ENGINE_OPERATION(tavelle::OpenURL, "OpenUrl", &tavelle::OpenURL::OpenUrl)

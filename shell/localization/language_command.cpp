// The script command "language CODE": switches the interface language of
// the running game, as the settings' language buttons do, so one run can
// check or show a screen in several languages without restarting.
#include "engine/app/script_runner.h"
#include "engine/scene/world.h"
#include "shell/localization/language_codes.h"
#include "shell/localization/localization_manager.h"

namespace tavelle {
namespace {

void language(engine::ScriptContext& ctx, const engine::ScriptLine& line) {
    if (line.args.size() != 1 || !LanguageCodes::IsKnown(line.args[0])) {
        ctx.fail("usage: language CODE (a language code such as en_US or Ja_JP)");
        return;
    }
    LocalizationManager* manager = LocalizationManager::Find(ctx.engine.world());
    if (!manager) {
        ctx.fail("language: the running game has no LocalizationManager");
        return;
    }
    if (!manager->CurrentLanguage(line.args[0])) ctx.fail("language: " + line.args[0] + " cannot be loaded");
}

}  // namespace

ENGINE_SCRIPT_COMMAND("language", "language CODE", language)

}  // namespace tavelle
